/*
 * Edits one line of text as code points held in a UTF-8 string. Text changes go through Set, which
 * cuts, stores, shows and then notifies; typed text and keys are ignored unless the canvas names
 * this field as the focused one. The focus itself lives in the canvas, which tells the field when
 * it is gained or lost.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

InputField::InputField(std::string name) : Selectable(std::move(name)) {}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    Set(text_, true);
}

std::string InputField::Limited(std::string text) const {
    if (characterLimit_ <= 0) return text;
    size_t pos = 0;
    // Stops on a code point boundary, so no character is split: with a limit of 3, "añbc" is cut
    // at byte 4, since ñ takes two bytes.
    for (int count = 0; count < characterLimit_ && pos < text.size(); ++count) utf8::Next(text, pos);
    text.resize(pos);
    return text;
}

void InputField::Set(std::string text, bool notify) {
    text = Limited(std::move(text));
    // Compared after the cut, so typing into a full field notifies nobody.
    const bool changed = text != text_;
    text_ = std::move(text);
    ShowText();
    if (changed && notify) onValueChanged.Invoke(text_);
}

bool InputField::isFocused() const {
    return canvas() && canvas()->focusedInputField() == this;
}

void InputField::Focus() {
    if (canvas() && IsInteractable()) canvas()->SetFocus(this);
}

void InputField::EndEdit() {
    if (isFocused()) canvas()->ClearFocus();
}

void InputField::InsertText(std::string_view utf8Text) {
    if (!isFocused()) return;
    std::string typed;
    for (size_t pos = 0; pos < utf8Text.size();) {
        const char32_t c = utf8::Next(utf8Text, pos);
        const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
        if (!control && c != 0xFFFD) utf8::Append(typed, c);
    }
    if (!typed.empty()) SetText(text_ + typed);
}

void InputField::HandleKey(EditKey key) {
    if (!isFocused()) return;
    switch (key) {
        case EditKey::Backspace:
            if (!text_.empty()) SetText(text_.substr(0, utf8::LastCodepointStart(text_)));
            break;
        case EditKey::Enter:
            onSubmit.Invoke(text_);
            // Does nothing if an onSubmit listener has already moved the focus.
            EndEdit();
            break;
        case EditKey::Escape:
            // Restored before the focus goes, so onEndEdit gets the text from when editing began.
            SetText(originalText_);
            EndEdit();
            break;
    }
}

void InputField::SetTextComponent(Label* label) {
    textComponent_ = label;
    if (label) label->SetRichText(false);
    ShowText();
}

void InputField::SetPlaceholder(Widget* placeholder) {
    placeholder_ = placeholder;
    ShowText();
}

void InputField::ShowText() {
    if (Label* label = textComponent_.Get()) label->SetText(text_);
    if (Widget* placeholder = placeholder_.Get()) placeholder->SetActive(text_.empty());
}

void InputField::OnPointerEvent(PointerEventType type, const PointerEventData& data) {
    if (type == PointerEventType::Down) Focus();
    Selectable::OnPointerEvent(type, data);
}

}  // namespace engine::ui
