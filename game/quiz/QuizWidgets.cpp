/*
 * Places widgets and makes the text and buttons of the quiz screens. Two private helpers hold the
 * rectangle arithmetic; the public functions pass them either the widget's ordinary rectangle or
 * its portrait one, so one widget can carry a separate placement for each. AddButton makes its
 * caption through AddText and then recolours it.
 */
#include "game/quiz/QuizWidgets.h"

#include "engine/ui/Image.h"

namespace game::QuizWidgets {

namespace {

void PinTo(engine::ui::RectTransform& r, engine::Vector2 anchor, engine::Vector2 offset,
           engine::Vector2 size) {
    r.anchorMin = r.anchorMax = anchor;
    // The pivot sits on the anchor point, so offsets count from the matching corner: anchor {1, 1}
    // with offset {-40, -30} puts the widget's top-right corner 40 left of and 30 below the
    // parent's.
    r.pivot = anchor;
    r.anchoredPosition = offset;
    r.sizeDelta = size;
}

void PinAcrossTo(engine::ui::RectTransform& r, float top, float height, float margin) {
    r.anchorMin = {0, 1};
    r.anchorMax = {1, 1};
    r.pivot = {0.5f, 1};
    r.anchoredPosition = {0, -top};
    // The anchors span the parent's width, so x here is a difference from that width: a margin of
    // 40 gives -80, which the centred pivot splits evenly between the sides.
    r.sizeDelta = {-2 * margin, height};
}

}  // namespace

void Pin(engine::ui::Widget& widget, engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size) {
    PinTo(widget.rectTransform(), anchor, offset, size);
}

void PinUpright(engine::ui::Widget& widget, engine::Vector2 anchor, engine::Vector2 offset,
                engine::Vector2 size) {
    PinTo(widget.portraitRectTransform(), anchor, offset, size);
}

void PinAcross(engine::ui::Widget& widget, float top, float height, float margin) {
    PinAcrossTo(widget.rectTransform(), top, height, margin);
}

void PinAcrossUpright(engine::ui::Widget& widget, float top, float height, float margin) {
    PinAcrossTo(widget.portraitRectTransform(), top, height, margin);
}

engine::ui::Label& AddText(engine::ui::Widget& parent, std::string name, std::string text, float fontSize,
                           engine::ui::TextAnchor alignment) {
    auto& label = parent.AddChild<engine::ui::Label>(std::move(name), std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(kChalk);
    label.SetAlignment(alignment);
    label.SetRaycastTarget(false);
    return label;
}

engine::ui::Button& AddButton(engine::ui::Widget& parent, std::string name, std::string caption,
                              engine::Color face) {
    auto& button = parent.AddChild<engine::ui::Button>(std::move(name));
    auto& background = button.AddChild<engine::ui::Image>("Background");
    background.rectTransform().Stretch();
    background.SetColor(face);
    button.SetTargetGraphic(&background);
    auto& label = AddText(button, "Caption", std::move(caption), 56, engine::ui::TextAnchor::MiddleCenter);
    label.rectTransform().Stretch();
    // Replaces the chalk colour AddText has just set, which would hardly show on the light default
    // face.
    label.SetColor(kKeyText);
    return button;
}

}  // namespace game::QuizWidgets
