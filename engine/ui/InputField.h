#pragma once
// A single-line text field (the player's name). Pressing it gives it the
// keyboard focus; typed text arrives through the canvas, is appended at the end
// and is cut at `characterLimit` code points (0: no limit). Control characters
// and broken UTF-8 are dropped. Focus ends with Enter, Escape, a press anywhere
// else, or the field becoming unusable; onEndEdit then runs with the text.
//
// The text shows in a label with rich text off, so whatever the player types is
// shown as typed; the placeholder is active while the text is empty.
#include <string>
#include <string_view>

#include "engine/ui/EditKey.h"
#include "engine/ui/Event.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class InputField : public Selectable {
  public:
    explicit InputField(std::string name = {});

    const std::string& text() const { return text_; }
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

    int characterLimit() const { return characterLimit_; }
    // Cuts the current text as well; negative counts as no limit.
    void SetCharacterLimit(int limit);

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onSubmit;   // Enter
    Event<const std::string&> onEndEdit;  // focus ended, for whatever reason

    bool isFocused() const;
    // Takes the keyboard focus (if the field can be used and is on a canvas).
    void Focus();
    // Gives it up; onEndEdit runs if it had it.
    void EndEdit();

    // Keyboard input, routed here by the canvas while the field has the focus.
    void InsertText(std::string_view utf8);
    void HandleKey(EditKey key);

    void SetTextComponent(Label* label);
    void SetPlaceholder(Widget* placeholder);

    void OnPointerEvent(PointerEventType type, const PointerEventData& data) override;

  private:
    friend class Canvas;  // tells the field when it gains or loses the focus
    void OnFocusGained() { originalText_ = text_; }
    void OnFocusLost() { onEndEdit.Invoke(text_); }

    void Set(std::string text, bool notify);
    std::string Limited(std::string text) const;
    void ShowText();

    std::string text_;
    std::string originalText_;
    int characterLimit_ = 0;
    WidgetRef<Label> textComponent_;
    WidgetRef<Widget> placeholder_;
};

}  // namespace engine::ui
