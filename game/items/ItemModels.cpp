#include "game/items/ItemModels.h"

#include <array>

#include "game/items/PartModel.h"

namespace game::ItemModels {

using engine::Color;
using engine::Vector3;
using S = engine::FigureShape;

namespace {

constexpr Color kGold{0.95f, 0.75f, 0.2f, 1}, kPaleGold{1, 0.88f, 0.45f, 1};
constexpr Color kSteel{0.75f, 0.77f, 0.8f, 1}, kDark{0.08f, 0.08f, 0.09f, 1};
constexpr Color kWhite{0.92f, 0.92f, 0.88f, 1};
// Half as large again as life, so an item lying in a dim corner still shows.
constexpr float kLarger = 1.5f;

// A coin standing on its edge, the raised face a paler gold.
std::shared_ptr<const engine::FigureModel> Coin() {
    return PartModel("coin", kLarger)
        .Part(S::Rod, {0.26f, 0.035f, 0.26f}, {0, 0.13f, 0}, kGold, {90, 0, 0})
        .Part(S::Rod, {0.19f, 0.045f, 0.19f}, {0, 0.13f, 0}, kPaleGold, {90, 0, 0})
        .Build();
}

// Open scissors lying flat: two steel blades crossed at the pivot, red rings.
std::shared_ptr<const engine::FigureModel> Scissors() {
    PartModel m("scissors", kLarger);
    constexpr Color kHandle{0.8f, 0.1f, 0.1f, 1};
    for (float side : {-1.f, 1.f}) {
        m.Part(S::Box, {0.04f, 0.012f, 0.26f}, {side * 0.035f, 0.02f, 0.1f}, kSteel, {0, side * 10, 0});
        m.Part(S::Rod, {0.1f, 0.025f, 0.08f}, {side * 0.06f, 0.02f, -0.1f}, kHandle, {0, side * -15, 0});
        m.Part(S::Rod, {0.055f, 0.03f, 0.04f}, {side * 0.06f, 0.02f, -0.1f}, kDark, {0, side * -15, 0});
    }
    return m.Part(S::Ball, {0.025f, 0.03f, 0.025f}, {0, 0.03f, -0.01f}, kDark).Build();
}

// A can of soda: a red can with a white band and a steel lid.
std::shared_ptr<const engine::FigureModel> Soda() {
    return PartModel("soda", kLarger)
        .Part(S::Rod, {0.13f, 0.24f, 0.13f}, {0, 0.12f, 0}, {0.85f, 0.1f, 0.1f, 1})
        .Part(S::Rod, {0.135f, 0.06f, 0.135f}, {0, 0.14f, 0}, kWhite)
        .Part(S::Rod, {0.11f, 0.015f, 0.11f}, {0, 0.245f, 0}, kSteel)
        .Part(S::Box, {0.02f, 0.008f, 0.035f}, {0.015f, 0.255f, 0}, kSteel)
        .Build();
}

// A cassette tape leaning on its back edge: black shell, paper label, two reels.
std::shared_ptr<const engine::FigureModel> Tape() {
    PartModel m("tape", kLarger);
    constexpr float kLean = -15;
    m.Part(S::Box, {0.24f, 0.15f, 0.03f}, {0, 0.08f, 0}, {0.12f, 0.12f, 0.13f, 1}, {kLean, 0, 0});
    m.Part(S::Box, {0.2f, 0.07f, 0.034f}, {0, 0.1f, 0.004f}, {0.95f, 0.85f, 0.55f, 1}, {kLean, 0, 0});
    for (float side : {-1.f, 1.f})
        m.Part(S::Rod, {0.04f, 0.04f, 0.04f}, {side * 0.05f, 0.075f, 0.012f}, kWhite, {90 + kLean, 0, 0});
    return m.Build();
}

// The alarm clock: a red drum on two little feet, a white face, two bells and a hammer.
std::shared_ptr<const engine::FigureModel> Alarm() {
    PartModel m("alarm", kLarger);
    constexpr Color kRed{0.8f, 0.12f, 0.1f, 1};
    m.Part(S::Rod, {0.26f, 0.12f, 0.26f}, {0, 0.17f, 0}, kRed, {90, 0, 0});
    m.Part(S::Rod, {0.2f, 0.01f, 0.2f}, {0, 0.17f, 0.062f}, kWhite, {90, 0, 0});
    m.Part(S::Box, {0.012f, 0.08f, 0.005f}, {0, 0.2f, 0.07f}, kDark);
    m.Part(S::Box, {0.06f, 0.012f, 0.005f}, {0.025f, 0.17f, 0.07f}, kDark);
    for (float side : {-1.f, 1.f}) {
        m.Part(S::Ball, {0.1f, 0.08f, 0.1f}, {0.09f * side, 0.31f, 0}, kSteel);
        m.Part(S::Rod, {0.03f, 0.05f, 0.03f}, {0.08f * side, 0.025f, 0}, kDark, {0, 0, side * 20});
    }
    return m.Part(S::Rod, {0.015f, 0.08f, 0.015f}, {0, 0.33f, 0}, kSteel).Build();
}

// A packed lunch: a paper bag folded over at the top.
std::shared_ptr<const engine::FigureModel> Food() {
    constexpr Color kPaper{0.72f, 0.55f, 0.35f, 1};
    return PartModel("food", kLarger)
        .Part(S::Box, {0.2f, 0.2f, 0.13f}, {0, 0.1f, 0}, kPaper)
        .Part(S::Box, {0.21f, 0.05f, 0.12f}, {0, 0.22f, -0.015f}, {0.6f, 0.45f, 0.28f, 1}, {-20, 0, 0})
        .Part(S::Box, {0.08f, 0.02f, 0.015f}, {0, 0.17f, 0.07f}, {0.85f, 0.2f, 0.15f, 1})
        .Build();
}

// A brass key lying on its side: the bow, the shaft and its teeth.
std::shared_ptr<const engine::FigureModel> Key() {
    return PartModel("key", kLarger)
        .Part(S::Rod, {0.1f, 0.025f, 0.1f}, {0, 0.015f, -0.12f}, kGold)
        .Part(S::Rod, {0.045f, 0.03f, 0.045f}, {0, 0.015f, -0.12f}, kDark)
        .Part(S::Rod, {0.025f, 0.2f, 0.025f}, {0, 0.015f, 0.02f}, kGold, {90, 0, 0})
        .Part(S::Box, {0.05f, 0.02f, 0.02f}, {0.03f, 0.015f, 0.08f}, kGold)
        .Part(S::Box, {0.035f, 0.02f, 0.018f}, {0.025f, 0.015f, 0.04f}, kGold)
        .Build();
}

// A spray can: a tall teal can, a white cap and its nozzle.
std::shared_ptr<const engine::FigureModel> Spray() {
    return PartModel("spray", kLarger)
        .Part(S::Rod, {0.11f, 0.3f, 0.11f}, {0, 0.15f, 0}, {0.15f, 0.65f, 0.65f, 1})
        .Part(S::Rod, {0.112f, 0.08f, 0.112f}, {0, 0.1f, 0}, kWhite)
        .Part(S::Cone, {0.1f, 0.04f, 0.1f}, {0, 0.32f, 0}, kSteel)
        .Part(S::Rod, {0.06f, 0.06f, 0.06f}, {0, 0.36f, 0}, kWhite)
        .Part(S::Box, {0.02f, 0.015f, 0.03f}, {0, 0.375f, 0.03f}, kDark)
        .Build();
}

const std::array<std::pair<std::string_view, std::shared_ptr<const engine::FigureModel> (*)()>, 8> kModels = {
    {
        {"coin", Coin},
        {"scissors", Scissors},
        {"soda", Soda},
        {"tape", Tape},
        {"alarm", Alarm},
        {"food", Food},
        {"key", Key},
        {"spray", Spray},
    }};

}  // namespace

bool Knows(std::string_view model) {
    for (const auto& [name, make] : kModels)
        if (name == model) return true;
    return false;
}

std::shared_ptr<const engine::FigureModel> Of(std::string_view model) {
    for (const auto& [name, make] : kModels)
        if (name == model) return make();
    return nullptr;
}

std::shared_ptr<const engine::FigureModel> Notebook(Color cover) {
    const Color spine{cover.r * 0.6f, cover.g * 0.6f, cover.b * 0.6f, 1};
    return PartModel("notebook")
        .Part(S::Box, {0.3f, 0.012f, 0.4f}, {0, 0.006f, 0}, cover)
        .Part(S::Box, {0.285f, 0.024f, 0.39f}, {0.005f, 0.024f, 0}, kWhite)
        .Part(S::Box, {0.3f, 0.012f, 0.4f}, {0, 0.042f, 0}, cover)
        .Part(S::Box, {0.03f, 0.05f, 0.4f}, {-0.14f, 0.024f, 0}, spine)
        .Part(S::Box, {0.16f, 0.002f, 0.07f}, {0.02f, 0.049f, 0.1f}, kWhite)
        .Build();
}

}  // namespace game::ItemModels
