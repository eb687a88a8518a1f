#pragma once
// What the player's fingers and keys did this frame, in the shape a phone
// gives it: touches with per-frame deltas, the mouse wheel, raw keyboard axes.
// The app feeds it (the mouse acts as one touch); game code only reads.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin bottom left
    Vector2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// E interacts, R flips the run toggle, M captures the mouse for looking. New
// keys go before Count: recordings name keys, so the order is free to change.
enum class Key {
    W,
    A,
    S,
    D,
    Up,
    Down,
    Left,
    Right,
    Escape,
    Space,
    Enter,
    Backspace,
    Shift,
    F11,
    E,
    R,
    M,
    Count
};

class InputState {
  public:
    // App side: call NewFrame once before the events of a frame.
    void NewFrame();
    void TouchDown(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchUp(int fingerId, Vector2 position);
    void Scroll(float dy) { scroll_ += dy; }
    // Text typed this frame while no text field has the keyboard (the think pad's keys read it).
    void Type(const std::string& text) { typed_ += text; }
    // The captured mouse's movement this frame, in pixels (the view turns by it).
    void Look(Vector2 movement) { look_ += movement; }
    void SetKey(Key key, bool down);
    void ReleaseAll();

    // Game side.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_[static_cast<size_t>(index)]; }
    float mouseScrollDelta() const { return scroll_; }
    const std::string& typedText() const { return typed_; }
    Vector2 lookDelta() const { return look_; }
    bool GetKey(Key key) const { return keys_[static_cast<int>(key)]; }
    // Pressed this frame, also when it was let go again within the same frame
    // (a quick tap on a slow frame still counts).
    bool GetKeyDown(Key key) const { return pressedThisFrame_[static_cast<int>(key)]; }
    // "Horizontal": A/Left -1, D/Right +1. "Vertical": S/Down -1, W/Up +1. Unknown names read 0.
    float GetAxisRaw(std::string_view axis) const;

  private:
    Touch* Find(int fingerId);
    std::vector<Touch> touches_;
    // Where each finger still down is in touches_, so a frame with many
    // fingers (a hostile recording) costs each one a lookup, not a scan.
    std::unordered_map<int, size_t> down_;
    float scroll_ = 0;
    std::string typed_;
    Vector2 look_;
    bool keys_[static_cast<int>(Key::Count)] = {};
    bool pressedThisFrame_[static_cast<int>(Key::Count)] = {};
};

// An on-screen stick: each value in [-1, 1]. The HUD's widget implements it.
class IJoystick {
  public:
    virtual ~IJoystick() = default;
    virtual float Horizontal() const = 0;
    virtual float Vertical() const = 0;
};

// The current engine's input.
namespace Input {
InputState& State();
inline int touchCount() {
    return State().touchCount();
}
inline const Touch& GetTouch(int i) {
    return State().GetTouch(i);
}
inline float mouseScrollDelta() {
    return State().mouseScrollDelta();
}
inline float GetAxisRaw(std::string_view axis) {
    return State().GetAxisRaw(axis);
}
inline bool GetKey(Key k) {
    return State().GetKey(k);
}
inline bool GetKeyDown(Key k) {
    return State().GetKeyDown(k);
}
inline const std::string& typedText() {
    return State().typedText();
}
inline Vector2 lookDelta() {
    return State().lookDelta();
}
}  // namespace Input

}  // namespace engine
