/*
 * Builds a door's leaf and its frame as coloured boxes added to one object each. Boxes are placed
 * by their centre in that object's space, with y counted up from the floor. The leaf's panel has
 * no draw distance of its own, while its details drop out when far away; the frame's boxes are
 * marked static, which the swinging leaf's must not be.
 */
#include "game/scenes/DoorLooks.h"

#include "engine/render/Renderers.h"

namespace game::DoorLooks {

using engine::Color;
using engine::Vector3;

namespace {

constexpr Color kSteel{0.62f, 0.64f, 0.67f, 1};
constexpr Color kGlass{0.16f, 0.2f, 0.24f, 1};
constexpr Color kFrame{0.3f, 0.31f, 0.33f, 1};
// The leaf's small parts are left out beyond this, where the fog has them.
constexpr float kDetailDistance = 10;

engine::MeshRenderer* Part(engine::GameObject& on, Vector3 centre, Vector3 size, const char* material,
                           Color colour) {
    auto* look = on.AddComponent<engine::MeshRenderer>();
    look->offset = centre;
    look->size = size;
    look->material = material;
    look->color = colour;
    return look;
}

// Factors above 1 lighten; alpha is kept.
Color Shade(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

}  // namespace

void Leaf(engine::GameObject& pivot, float width, float height, float thickness, float towardsMiddle,
          Color paint) {
    // The hinge is at x = 0. For width 1 and `towardsMiddle` -1 the middle is -0.5, and
    // across(0.38) gives -0.88, 0.12 short of the free edge.
    const float middle = towardsMiddle * width / 2;
    auto across = [&](float fromMiddle) { return middle + towardsMiddle * fromMiddle; };
    Part(pivot, {middle, height / 2, 0}, {width, height, thickness}, "wood", paint);
    auto detail = [&](Vector3 centre, Vector3 size, const char* material, Color colour) {
        Part(pivot, centre, size, material, colour)->drawDistance = kDetailDistance;
    };
    // Parts that show on both faces stand a little proud of the panel.
    const float proud = thickness + 0.012f;
    const float windowWidth = width * 0.45f, windowHeight = height * 0.26f, windowY = height * 0.68f;
    // Trim, glass and wire share a centre, so each must be thicker than the last: they stand 6, 8
    // and 9 mm out of the panel on both faces. Equal depths would flicker.
    detail({middle, windowY, 0}, {windowWidth + 0.08f, windowHeight + 0.08f, proud}, "wood",
           Shade(paint, 0.75f));
    detail({middle, windowY, 0}, {windowWidth, windowHeight, proud + 0.004f}, "plain", kGlass);
    // The wire in the glass.
    for (float k : {-0.25f, 0.25f})
        detail({middle + windowWidth * k, windowY, 0}, {0.008f, windowHeight, proud + 0.006f}, "plain",
               Shade(kGlass, 1.8f));
    detail({middle, height * 0.45f, 0}, {width - 0.08f, 0.06f, proud}, "wood", Shade(paint, 0.85f));
    detail({middle, 0.12f, 0}, {width - 0.04f, 0.2f, thickness + 0.006f}, "metal", kSteel);
    // The lever handle near the leaf's free edge, one on each face.
    const float handleX = across(width / 2 - 0.12f);
    for (float face : {-1.f, 1.f}) {
        const float z = face * (thickness / 2 + 0.03f);
        // The plate's back touches the panel's face, and the lever starts 5 mm inside the plate's
        // front, so no gap shows.
        detail({handleX, 1.0f, face * (thickness / 2 + 0.01f)}, {0.06f, 0.16f, 0.02f}, "metal", kSteel);
        detail({across(width / 2 - 0.18f), 1.05f, z}, {0.14f, 0.025f, 0.03f}, "metal", kSteel);
    }
}

void Frame(engine::GameObject& frame, float width, float height) {
    constexpr float kPost = 0.1f, kDepth = 0.3f;
    for (float side : {-1.f, 1.f})
        Part(frame, {side * (width / 2 + kPost / 2), height / 2, 0}, {kPost, height, kDepth}, "metal", kFrame)
            ->SetStatic(true);
    // The head spans both posts: for width 1 they cover 0.5 to 0.6 on either side, and it is 1.2
    // long.
    Part(frame, {0, height + kPost / 2, 0}, {width + 2 * kPost, kPost, kDepth}, "metal", kFrame)
        ->SetStatic(true);
}

}  // namespace game::DoorLooks
