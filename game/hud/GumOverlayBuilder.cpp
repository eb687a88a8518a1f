#include "game/hud/GumOverlayBuilder.h"

#include <string>

#include "engine/ui/Image.h"

namespace game {

namespace {

struct Splat {
    engine::Vector2 anchor;  // of the screen, so every shape of screen gets its gum
    engine::Vector2 size;    // reference units
};

// Big blobs over the middle of the view, smaller ones towards the edges.
constexpr Splat kSplats[] = {
    {{0.42f, 0.55f}, {760, 640}}, {{0.66f, 0.4f}, {560, 500}},  {{0.2f, 0.3f}, {420, 380}},
    {{0.8f, 0.72f}, {380, 360}},  {{0.55f, 0.85f}, {300, 260}},
};

}  // namespace

GumOverlay* GumOverlayBuilder::Build(engine::GameObject& hud, engine::ui::Widget& root) {
    namespace ui = engine::ui;
    auto* overlay = hud.AddComponent<GumOverlay>();
    auto& layer = root.AddChild<ui::Widget>(kLayer);
    layer.rectTransform().Stretch();
    int index = 0;
    for (const Splat& splat : kSplats) {
        auto& image = layer.AddChild<ui::Image>("Splat" + std::to_string(index++));
        auto& r = image.rectTransform();
        r.anchorMin = r.anchorMax = splat.anchor;
        r.pivot = {0.5f, 0.5f};
        r.sizeDelta = splat.size;
        image.SetSprite(ui::Sprite(kSplatSprite));
        // Presses go through the gum to the look panel and the controls.
        image.SetRaycastTarget(false);
        image.SetActive(false);
        overlay->gumOverlays.emplace_back(&image);
    }
    return overlay;
}

}  // namespace game
