#include "game/scenes/MachineLooks.h"

#include <array>

#include "engine/render/Renderers.h"

namespace game::MachineLooks {

using engine::Color;
using engine::Vector3;

namespace {

// The centre and size are in the object's own space. A box reaches half its size either way:
// centre z 0.51 with depth 0.02 spans 0.50 to 0.52.
void Part(engine::GameObject& on, Vector3 centre, Vector3 size, const char* material, Color colour) {
    auto* look = on.AddComponent<engine::MeshRenderer>();
    look->offset = centre;
    look->size = size;
    look->material = material;
    look->color = colour;
}

// The colours of what stands behind the glass, lit from inside.
std::array<Color, 4> GoodsColours(ItemIdentity sells) {
    // Kinds without a case of their own share the default palette, so a newly added item still
    // gets a full set of four colours.
    switch (sells) {
        case ItemIdentity::Soda:  // cans of four flavours
            return {Color(0.85f, 0.12f, 0.1f), Color(0.15f, 0.35f, 0.85f), Color(0.2f, 0.7f, 0.25f),
                    Color(0.95f, 0.55f, 0.1f)};
        case ItemIdentity::Food:  // lunch boxes and sandwiches
            return {Color(0.95f, 0.8f, 0.2f), Color(0.85f, 0.45f, 0.15f), Color(0.9f, 0.85f, 0.7f),
                    Color(0.5f, 0.75f, 0.3f)};
        default:  // spray cans and the like
            return {Color(0.2f, 0.75f, 0.75f), Color(0.85f, 0.85f, 0.9f), Color(0.6f, 0.3f, 0.8f),
                    Color(0.2f, 0.5f, 0.6f)};
    }
}

Color NamePanelColour(ItemIdentity sells) {
    switch (sells) {
        case ItemIdentity::Soda:
            return {0.95f, 0.9f, 0.85f};
        case ItemIdentity::Food:
            return {0.95f, 0.75f, 0.3f};
        default:
            return {0.45f, 0.85f, 0.9f};
    }
}

}  // namespace

void VendingMachine(engine::GameObject& machine, ItemIdentity sells) {
    // The cabinet's front is at z 0.5 and its top at 2.2.
    constexpr float kFront = 0.5f;
    // Shifts the window left to make room for the pay column: it spans x -0.625 to 0.325, and the
    // column starts at 0.39.
    constexpr float kWindowX = -0.15f;
    Part(machine, {kWindowX, 1.3f, kFront + 0.01f}, {0.95f, 1.25f, 0.02f}, "glow", Color(0.22f, 0.27f, 0.3f));
    const std::array<Color, 4> goods = GoodsColours(sells);
    for (int shelf = 0; shelf < 4; ++shelf) {
        // Shelves at 0.8, 1.1, 1.4 and 1.7 stay within the window, which runs from 0.675 to 1.925.
        // The board sits 0.1 lower, just under goods that are 0.18 high.
        const float y = 0.8f + 0.3f * static_cast<float>(shelf);
        Part(machine, {kWindowX, y - 0.1f, kFront + 0.03f}, {0.9f, 0.025f, 0.03f}, "metal",
             Color(0.55f, 0.57f, 0.6f));
        for (int slot = 0; slot < 4; ++slot) {
            // Slots at -0.48, -0.26, -0.04 and 0.18, evenly placed about the window's middle.
            const float x = kWindowX - 0.33f + 0.22f * static_cast<float>(slot);
            // Each shelf starts one colour further on, so shelf 1 shows 1, 2, 3, 0 and the colours
            // run in diagonals. The remainder keeps the index within the four.
            Part(machine, {x, y, kFront + 0.04f}, {0.13f, 0.18f, 0.04f}, "glow", goods[(shelf + slot) % 4]);
        }
    }
    Part(machine, {0, 1.97f, kFront + 0.01f}, {1.25f, 0.3f, 0.02f}, "glow", NamePanelColour(sells));
    // The pay column: coin slot, a column of buttons and the price display.
    Part(machine, {0.52f, 1.3f, kFront + 0.01f}, {0.26f, 1.0f, 0.02f}, "metal", Color(0.3f, 0.31f, 0.33f));
    // Display, slot and buttons reach further forward than the column's face at 0.52; level with
    // it, the surfaces would flicker.
    Part(machine, {0.52f, 1.62f, kFront + 0.025f}, {0.18f, 0.1f, 0.02f}, "glow", Color(0.2f, 0.85f, 0.35f));
    Part(machine, {0.52f, 1.45f, kFront + 0.025f}, {0.04f, 0.12f, 0.02f}, "metal",
         Color(0.05f, 0.05f, 0.05f));
    for (int i = 0; i < 4; ++i)
        Part(machine, {0.52f, 1.3f - 0.1f * static_cast<float>(i), kFront + 0.03f}, {0.1f, 0.06f, 0.03f},
             "metal", Color(0.8f, 0.8f, 0.75f));
    Part(machine, {kWindowX, 0.35f, kFront + 0.02f}, {0.9f, 0.28f, 0.03f}, "metal",
         Color(0.06f, 0.06f, 0.07f));
}

void PayPhone(engine::GameObject& phone) {
    // Hung with its back on the wall, the spot on the wall's face.
    Part(phone, {0, 0, 0.1f}, {0.42f, 0.72f, 0.2f}, "metal", Color(0.45f, 0.5f, 0.55f));
    Part(phone, {0, 0.24f, 0.205f}, {0.3f, 0.12f, 0.01f}, "glow", Color(0.35f, 0.5f, 0.4f));  // display
    // Twelve keys: columns at x -0.07, 0 and 0.07, rows going down from 0.08 to -0.13, their backs
    // on the case's front at z 0.2.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            Part(phone,
                 {-0.07f + 0.07f * static_cast<float>(col), 0.08f - 0.07f * static_cast<float>(row), 0.21f},
                 {0.05f, 0.05f, 0.02f}, "metal", Color(0.85f, 0.85f, 0.8f));
    Part(phone, {0.05f, 0.32f, 0.21f}, {0.06f, 0.03f, 0.02f}, "metal",
         Color(0.05f, 0.05f, 0.05f));  // coin slot
    // The handset on its hook at the left, and the cord hanging from it.
    Part(phone, {-0.27f, 0.02f, 0.14f}, {0.1f, 0.5f, 0.12f}, "metal", Color(0.08f, 0.08f, 0.09f));
    // The cord's top, at -0.38 + 0.15 = -0.23, meets the lower end of the handset; move one and
    // the other has to follow.
    Part(phone, {-0.27f, -0.38f, 0.14f}, {0.025f, 0.3f, 0.025f}, "metal", Color(0.1f, 0.1f, 0.1f));
}

void CassettePlayer(engine::GameObject& player) {
    Part(player, {0, 0.17f, 0}, {0.7f, 0.34f, 0.22f}, "metal", Color(0.16f, 0.16f, 0.18f));
    // Mirrors the speaker to both sides. The inner disc's box lies 0.005 further forward than the
    // outer one, so it stays visible.
    for (float side : {-1.f, 1.f}) {
        Part(player, {0.23f * side, 0.16f, 0.115f}, {0.2f, 0.2f, 0.01f}, "metal", Color(0.05f, 0.05f, 0.06f));
        Part(player, {0.23f * side, 0.16f, 0.12f}, {0.07f, 0.07f, 0.01f}, "metal", Color(0.4f, 0.4f, 0.42f));
    }
    Part(player, {0, 0.18f, 0.115f}, {0.18f, 0.11f, 0.01f}, "glow",
         Color(0.5f, 0.45f, 0.3f));  // the tape window
    Part(player, {0, 0.3f, 0.115f}, {0.2f, 0.03f, 0.01f}, "metal", Color(0.7f, 0.7f, 0.7f));  // the keys
    Part(player, {0, 0.4f, 0}, {0.5f, 0.03f, 0.03f}, "metal", Color(0.6f, 0.6f, 0.62f));      // the handle
}

void EmergencyButton(engine::GameObject& button) {
    // Its spot is a hand's breadth off the wall.
    Part(button, {0, 0, -0.06f}, {0.36f, 0.36f, 0.08f}, "metal", Color(0.9f, 0.75f, 0.1f));
    // Spans z -0.04 to 0.04, so its back is sunk into the plate, whose front is at -0.02, and 0.06
    // stands out.
    Part(button, {0, 0, 0.0f}, {0.2f, 0.2f, 0.08f}, "glow", Color(0.85f, 0.08f, 0.06f));
}

}  // namespace game::MachineLooks
