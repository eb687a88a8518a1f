/*
 * Turns the text typed since the last frame into presses on the shown subject's panel. Update goes
 * from the pad on its own object to the current subject's panel, searches it with FindKey by
 * caption or by name, and passes the match to Press, which sends a pointer down and up through the
 * canvas. Nothing here edits an answer; that is left to the pressed button's own handler.
 */
#include "game/quiz/ThinkPadKeys.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/quiz/Subject.h"
#include "game/quiz/YouCanThinkPad.h"

namespace game {

namespace {

// The first label under `widget`: a key's caption.
const engine::ui::Label* CaptionOf(const engine::ui::Widget& widget) {
    for (size_t i = 0; i < widget.childCount(); ++i) {
        const engine::ui::Widget* child = widget.GetChild(i);
        if (const auto* label = dynamic_cast<const engine::ui::Label*>(child)) return label;
        if (const engine::ui::Label* deeper = child ? CaptionOf(*child) : nullptr) return deeper;
    }
    return nullptr;
}

// A caption of more than one character, such as DEL, matches no typed letter. The casts are needed
// because tolower is undefined for a negative char.
bool SameLetter(const std::string& caption, char typed) {
    return caption.size() == 1 && std::tolower(static_cast<unsigned char>(caption[0])) ==
                                      std::tolower(static_cast<unsigned char>(typed));
}

// The shown, pressable button under `root` that `matches`.
engine::ui::Button* FindKey(engine::ui::Widget& root, const auto& matches) {
    if (!root.activeSelf()) return nullptr;
    if (auto* button = dynamic_cast<engine::ui::Button*>(&root);
        button && button->IsInteractable() && matches(*button))
        return button;
    for (size_t i = 0; i < root.childCount(); ++i)
        if (engine::ui::Widget* child = root.GetChild(i))
            if (engine::ui::Button* found = FindKey(*child, matches)) return found;
    return nullptr;
}

}  // namespace

void ThinkPadKeys::Update() {
    const YouCanThinkPad* pad = gameObject().GetComponent<YouCanThinkPad>();
    const Subject* subject = pad ? pad->currentSubject.Get() : nullptr;
    engine::ui::Widget* panel = subject ? subject->panel.Get() : nullptr;
    // The pad keeps its current subject after it closes, so the panel's visibility decides whether
    // typing is meant for it.
    if (!panel || !panel->activeInHierarchy()) return;
    auto named = [&](const char* name) {
        return FindKey(*panel, [name](const engine::ui::Button& b) { return b.name() == name; });
    };
    for (char typed : engine::Input::typedText()) {
        if (!std::isalnum(static_cast<unsigned char>(typed))) continue;
        // The search starts afresh for each character, because the press before it may have put
        // other letters on the keys.
        if (engine::ui::Button* key = FindKey(*panel, [typed](const engine::ui::Button& b) {
                // The keypad's "C" clears the whole entry: typing a c must not wipe an answer.
                if (b.name() == "Clear") return false;
                const engine::ui::Label* caption = CaptionOf(b);
                return caption && SameLetter(caption->text(), typed);
            }))
            Press(*key);
    }
    if (engine::Input::GetKeyDown(engine::Key::Backspace))
        if (engine::ui::Button* key = named("Delete")) Press(*key);
    if (engine::Input::GetKeyDown(engine::Key::Enter))
        if (engine::ui::Button* key = named("Confirm")) Press(*key);
}

void ThinkPadKeys::Press(engine::ui::Widget& key) {
    engine::ui::Canvas* canvas = key.canvas();
    if (!canvas) return;
    // An earlier press may have shown or hidden keys, so the layout is brought up to date before
    // the middle is read.
    canvas->UpdateLayout();
    const engine::Vector2 middle = key.ScreenRect().center();
    canvas->PointerDown(middle, kKeyboardPointer);
    canvas->PointerUp(middle, kKeyboardPointer);
}

}  // namespace game
