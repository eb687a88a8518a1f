#include "game/scenes/PropModels.h"

#include <cmath>

#include "game/items/PartModel.h"

namespace game::PropModels {

using engine::Color;
using engine::Vector3;
using S = engine::FigureShape;

namespace {

constexpr Color kSteel{0.6f, 0.62f, 0.65f, 1}, kDark{0.1f, 0.1f, 0.11f, 1};
constexpr float kDegrees = 180.f / 3.14159265f;

// A yellow A-frame: two boards leaning on each other, a black band on each.
std::shared_ptr<const engine::FigureModel> WetFloorSign() {
    PartModel m("wetFloorSign");
    constexpr Color kYellow{0.95f, 0.8f, 0.1f, 1};
    constexpr float kLean = 14;
    for (float face : {-1.f, 1.f}) {
        m.Part(S::Box, {0.34f, 0.62f, 0.02f}, {0, 0.3f, face * 0.075f}, kYellow, {face * -kLean, 0, 0});
        m.Part(S::Box, {0.28f, 0.06f, 0.024f}, {0, 0.42f, face * 0.06f}, kDark, {face * -kLean, 0, 0});
        m.Part(S::Cone, {0.12f, 0.1f, 0.024f}, {0, 0.22f, face * 0.085f}, kDark, {face * -kLean, 0, 0});
    }
    return m.Part(S::Rod, {0.05f, 0.06f, 0.05f}, {0, 0.62f, 0}, kYellow).Build();
}

// A classroom chair knocked onto its back.
std::shared_ptr<const engine::FigureModel> FallenChair() {
    PartModel m("fallenChair");
    constexpr Color kWood{0.62f, 0.45f, 0.28f, 1};
    m.Part(S::Box, {0.4f, 0.4f, 0.03f}, {0, 0.2f, -0.05f}, kWood);      // the seat, on end
    m.Part(S::Box, {0.4f, 0.025f, 0.2f}, {0, 0.0125f, -0.45f}, kWood);  // the back, on the floor
    for (float side : {-1.f, 1.f}) {
        m.Part(S::Box, {0.03f, 0.03f, 0.8f}, {side * 0.185f, 0.03f, -0.25f}, kSteel);  // back posts
        m.Part(S::Box, {0.03f, 0.03f, 0.44f}, {side * 0.185f, 0.37f, 0.17f},
               kSteel);  // front legs, in the air
    }
    return m.Build();
}

// Sheets spilled from a stack, each turned its own way.
std::shared_ptr<const engine::FigureModel> PaperPile() {
    PartModel m("paperPile");
    constexpr float kTurns[] = {0, 17, -11, 34, -26, 8};
    for (int i = 0; i < 6; ++i) {
        const float shade = 0.82f + 0.03f * static_cast<float>(i % 3);
        const float x = 0.08f * std::sin(static_cast<float>(i) * 2.1f),
                    z = 0.08f * std::cos(static_cast<float>(i) * 1.3f);
        m.Part(S::Box, {0.3f, 0.006f, 0.42f}, {x, 0.004f + 0.007f * static_cast<float>(i), z},
               {shade, shade, shade * 0.95f, 1}, {0, kTurns[i], 0});
    }
    return m.Build();
}

// A cleaner's bucket with its handle up.
std::shared_ptr<const engine::FigureModel> Bucket() {
    constexpr Color kBlue{0.2f, 0.35f, 0.7f, 1};
    return PartModel("bucket")
        .Part(S::Rod, {0.32f, 0.32f, 0.32f}, {0, 0.16f, 0}, kBlue)
        .Part(S::Rod, {0.28f, 0.01f, 0.28f}, {0, 0.3f, 0}, {0.35f, 0.4f, 0.35f, 1})
        .Part(S::Box, {0.34f, 0.015f, 0.015f}, {0, 0.45f, 0}, kSteel)
        .Part(S::Box, {0.015f, 0.15f, 0.015f}, {-0.165f, 0.38f, 0}, kSteel)
        .Part(S::Box, {0.015f, 0.15f, 0.015f}, {0.165f, 0.38f, 0}, kSteel)
        .Build();
}

// A school bag dropped on its back: the body, a front pocket, the straps.
std::shared_ptr<const engine::FigureModel> Backpack() {
    constexpr Color kBag{0.55f, 0.15f, 0.2f, 1};
    PartModel m("backpack");
    m.Part(S::Box, {0.34f, 0.16f, 0.44f}, {0, 0.08f, 0}, kBag);
    m.Part(S::Box, {0.26f, 0.07f, 0.2f}, {0, 0.17f, 0.08f}, {0.45f, 0.12f, 0.16f, 1});
    m.Part(S::Ball, {0.3f, 0.1f, 0.1f}, {0, 0.12f, -0.2f}, kBag);
    for (float side : {-1.f, 1.f})
        m.Part(S::Box, {0.05f, 0.02f, 0.4f}, {side * 0.1f, 0.005f, -0.02f}, kDark, {0, side * 6, 0});
    return m.Build();
}

// One letter's strokes, `x` across from the sign's middle, on the face at `z`;
// `reads` is -1 on a face whose viewer has +x on the left.
void Letter(PartModel& m, char letter, float x, float z, float reads, Color colour) {
    constexpr float kHigh = 0.2f, kStroke = 0.035f, kY = 0.0f;
    const float kWide = 0.13f * reads;
    const Vector3 upright{kStroke, kHigh, 0.01f}, bar{std::fabs(kWide), kStroke, 0.01f};
    switch (letter) {
        case 'E':
            m.Glow(S::Box, upright, {x - kWide / 2 + reads * kStroke / 2, kY, z}, colour);
            m.Glow(S::Box, bar, {x, kY + kHigh / 2 - kStroke / 2, z}, colour);
            m.Glow(S::Box, {std::fabs(kWide) * 0.8f, kStroke, 0.01f}, {x - kWide * 0.1f, kY, z}, colour);
            m.Glow(S::Box, bar, {x, kY - kHigh / 2 + kStroke / 2, z}, colour);
            break;
        case 'X': {
            const float slope = std::atan2(kHigh, std::fabs(kWide)) * kDegrees,
                        length = std::hypot(kHigh, kWide);
            m.Glow(S::Box, {length, kStroke, 0.01f}, {x, kY, z}, colour, {0, 0, slope});
            m.Glow(S::Box, {length, kStroke, 0.01f}, {x, kY, z}, colour, {0, 0, -slope});
            break;
        }
        case 'I':
            m.Glow(S::Box, upright, {x, kY, z}, colour);
            break;
        case 'T':
            m.Glow(S::Box, bar, {x, kY + kHigh / 2 - kStroke / 2, z}, colour);
            m.Glow(S::Box, upright, {x, kY, z}, colour);
            break;
        default:
            break;
    }
}

}  // namespace

std::shared_ptr<const engine::FigureModel> Of(PropKind kind) {
    switch (kind) {
        case PropKind::WetFloorSign:
            return WetFloorSign();
        case PropKind::FallenChair:
            return FallenChair();
        case PropKind::PaperPile:
            return PaperPile();
        case PropKind::Bucket:
            return Bucket();
        case PropKind::Backpack:
            return Backpack();
    }
    return nullptr;
}

std::shared_ptr<const engine::FigureModel> ExitLettering(Color colour, float depth) {
    PartModel m("exitLettering");
    constexpr float kPitch = 0.19f;
    constexpr char kWord[] = "EXIT";
    for (int i = 0; i < 4; ++i) {
        const float x = (static_cast<float>(i) - 1.5f) * kPitch;
        // Seen on its front (+z), the sign's own +x is on the viewer's left.
        Letter(m, kWord[i], -x, depth / 2 + 0.006f, -1, colour);
        Letter(m, kWord[i], x, -depth / 2 - 0.006f, 1, colour);
    }
    return m.Build();
}

}  // namespace game::PropModels
