/*
 * Builds widgets under a given parent and lays them out either by a fixed rectangle or by
 * stretching over the parent. The parent owns what is added; callers get references to adjust
 * further.
 */
#include "game/widgets/ScreenWidgets.h"

namespace game::ScreenWidgets {

namespace ui = engine::ui;

namespace {
// With both anchors on one point the widget doesn't stretch with its parent, so sizeDelta is its
// actual size. Anchor and pivot (1, 1), position (-20, -20) and size (200, 100) put it 20 units in
// from the top right corner, reaching 220 from the right edge and 120 from the top.
void Place(ui::RectTransform& r, engine::Vector2 anchor, engine::Vector2 pivot, engine::Vector2 position,
           engine::Vector2 size) {
    r.anchorMin = r.anchorMax = anchor;
    r.pivot = pivot;
    r.anchoredPosition = position;
    r.sizeDelta = size;
}
}  // namespace

void Pin(ui::Widget& w, engine::Vector2 anchor, engine::Vector2 pivot, engine::Vector2 position,
         engine::Vector2 size) {
    Place(w.rectTransform(), anchor, pivot, position, size);
}

// Writes only the portrait rectangle; the landscape one set by Pin stays as it is.
void PinUpright(ui::Widget& w, engine::Vector2 anchor, engine::Vector2 pivot, engine::Vector2 position,
                engine::Vector2 size) {
    Place(w.portraitRectTransform(), anchor, pivot, position, size);
}

ui::Image& AddImage(ui::Widget& parent, const std::string& name, const std::string& sprite,
                    engine::Color color) {
    auto& image = parent.AddChild<ui::Image>(name);
    image.rectTransform().Stretch();
    // An empty name sets no sprite, leaving just the colour.
    if (!sprite.empty()) image.SetSprite(ui::Sprite(sprite));
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

ui::Label& AddLabel(ui::Widget& parent, const std::string& name, const std::string& text, float size,
                    ui::TextAnchor alignment) {
    auto& label = parent.AddChild<ui::Label>(name, text);
    label.rectTransform().Stretch();
    label.SetFontSize(size);
    label.SetAlignment(alignment);
    label.SetRaycastTarget(false);
    return label;
}

ui::Button& AddCaptionButton(ui::Widget& parent, const std::string& name, const std::string& caption,
                             engine::Color face) {
    auto& button = AddControl<ui::Button>(parent, name, "panel", face);
    // Added after the background, and like it ignores raycasts, so a press on the text reaches the
    // button.
    AddLabel(button, "Caption", caption, 52, ui::TextAnchor::MiddleCenter);
    return button;
}

}  // namespace game::ScreenWidgets
