/*
 * Wraps a button in a widget that remembers the letter it shows and passes itself to the owner's
 * callback on a press.
 */
#include "game/quiz/TextButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/quiz/QuizWidgets.h"

namespace game {

TextButton::TextButton(std::string name) : Widget(std::move(name)) {
    auto& key = AddChild<engine::ui::Button>("Button");
    key.rectTransform().Stretch();
    auto& background = key.AddChild<engine::ui::Image>("Background");
    background.rectTransform().Stretch();
    background.SetColor(QuizWidgets::kKeyFace);
    key.SetTargetGraphic(&background);
    auto& label = key.AddChild<engine::ui::Label>("Text");
    label.rectTransform().Stretch();
    label.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    label.SetFontSize(64);
    label.SetColor(QuizWidgets::kKeyText);
    label.SetRichText(false);  // a key shows its letter, never markup
    text = &label;
    // The listener goes through the member, which looks up onClick at the time of the press, so
    // the owner can set or replace the callback after construction.
    key.onClick.AddListener([this] { OnClick(); });
}

void TextButton::OnClick() {
    if (onClick) onClick(*this);
}

void TextButton::Init(char letter) {
    if (auto* label = text.Get()) label->SetText(std::string(1, letter));
    data = letter;
}

}  // namespace game
