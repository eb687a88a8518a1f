/*
 * Routes each event by kind to the frame's input state, the screens or the focused text field,
 * then hands it to the observer. Leaving the switch by break means the event counted and is
 * observed; a return drops it unobserved.
 */
#include "engine/input/InputFeed.h"

#include <array>

namespace engine {

namespace {
// Indexed by Key, so the names must stand in the enum's order. A key added without a name leaves a
// null pointer at the end, which KeyFromName would compare with.
constexpr std::array<const char*, static_cast<size_t>(Key::Count)> kKeyNames = {
    "W",     "A",     "S",         "D",     "Up",  "Down", "Left", "Right", "Escape",
    "Space", "Enter", "Backspace", "Shift", "F11", "E",    "R",    "M"};
}  // namespace

const char* KeyName(Key key) {
    // Key::Count is 17, one past the last name, and gives "None".
    const auto index = static_cast<size_t>(key);
    return index < kKeyNames.size() ? kKeyNames[index] : "None";
}

Key KeyFromName(std::string_view name) {
    for (size_t i = 0; i < kKeyNames.size(); ++i)
        if (name == kKeyNames[i]) return static_cast<Key>(i);
    return Key::Count;
}

void InputFeed::Apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::TouchDown:
            input_.TouchDown(event.finger, event.position);
            screens_.PointerDown(event.position, event.finger);
            break;
        case Kind::TouchMove:
            input_.TouchMove(event.finger, event.position);
            screens_.PointerMove(event.position, event.finger);
            break;
        case Kind::TouchUp:
            input_.TouchUp(event.finger, event.position);
            screens_.PointerUp(event.position, event.finger);
            break;
        case Kind::Key: {
            // Count is tested first because GetKey would index past its array. A press the field
            // takes never reaches SetKey, so repeats keep editing and its release is dropped here
            // as no change.
            if (event.key == Key::Count || input_.GetKey(event.key) == event.down) return;  // nothing changes
            // A focused text field owns every key pressed: typing a name never
            // walks, pauses or captures the mouse. A key held before the
            // field took the focus is still let go.
            if (ui::Canvas* field = event.down ? screens_.Focused() : nullptr) {
                if (event.key == Key::Backspace) field->KeyDown(ui::EditKey::Backspace);
                if (event.key == Key::Enter) field->KeyDown(ui::EditKey::Enter);
                // Breaks rather than returns, so the observer still gets the key.
                break;
            }
            input_.SetKey(event.key, event.down);
            break;
        }
        case Kind::Scroll:
            if (event.amount == 0) return;
            input_.Scroll(event.amount);
            break;
        case Kind::Text:
            if (event.text.empty()) return;
            if (ui::Canvas* field = screens_.Focused())
                field->TextInput(event.text);
            else
                input_.Type(event.text);
            break;
        case Kind::Look:
            if (event.position == Vector2::zero()) return;
            input_.Look(event.position);
            break;
    }
    if (observer_) observer_(event);
}

}  // namespace engine
