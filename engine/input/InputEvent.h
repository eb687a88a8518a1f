#pragma once
// One thing a player's device did: a finger went down, moved or lifted, a key
// changed, the wheel turned, text was typed, or the captured mouse moved the
// view. Every device event enters the engine as one of these through the
// InputFeed, so a run's whole input can be written down and played back.
#include <string>

#include "engine/input/Input.h"
#include "engine/math/Vector.h"

namespace engine {

struct InputEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, Key, Scroll, Text, Look };
    Kind kind = Kind::TouchDown;
    int finger = 0;        // touches
    Vector2 position;      // touches: screen pixels, origin bottom left; look: movement in pixels
    Key key = Key::Count;  // keys
    bool down = false;     // keys
    float amount = 0;      // scroll
    std::string text;      // typed text, UTF-8

    static InputEvent Touch(Kind kind, int finger, Vector2 position) {
        InputEvent e;
        e.kind = kind;
        e.finger = finger;
        e.position = position;
        return e;
    }
    static InputEvent KeyChange(Key key, bool down) {
        InputEvent e;
        e.kind = Kind::Key;
        e.key = key;
        e.down = down;
        return e;
    }
    static InputEvent Scroll(float amount) {
        InputEvent e;
        e.kind = Kind::Scroll;
        e.amount = amount;
        return e;
    }
    static InputEvent Typed(std::string text) {
        InputEvent e;
        e.kind = Kind::Text;
        e.text = std::move(text);
        return e;
    }
    static InputEvent Look(Vector2 movement) {
        InputEvent e;
        e.kind = Kind::Look;
        e.position = movement;
        return e;
    }
};

// Stable names of the keys, for files that outlive a build.
const char* KeyName(Key key);
// Key::Count for a name that is no key.
Key KeyFromName(std::string_view name);

}  // namespace engine
