/*
 * Turns device events into per-frame touch and key state. Touches sit in a list, and a map from
 * finger id to list index covers those still down. NewFrame drops ended touches and clears deltas
 * and press flags, so it has to run between frames.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

void InputState::NewFrame() {
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) { return t.phase == TouchPhase::Ended; }),
                   touches_.end());
    // Erasing shifts later touches, so the indices are rebuilt.
    down_.clear();
    for (size_t i = 0; i < touches_.size(); ++i) {
        touches_[i].deltaPosition = Vector2::zero();
        touches_[i].phase = TouchPhase::Stationary;
        down_.emplace(touches_[i].fingerId, i);
    }
    scroll_ = 0;
    typed_.clear();
    look_ = Vector2::zero();
    std::fill(std::begin(pressedThisFrame_), std::end(pressedThisFrame_), false);
}

Touch* InputState::Find(int fingerId) {
    const auto it = down_.find(fingerId);
    return it == down_.end() ? nullptr : &touches_[it->second];
}

void InputState::TouchDown(int fingerId, Vector2 position) {
    // A repeated down for a held finger counts as a move, keeping one live entry per id.
    if (Find(fingerId)) {
        TouchMove(fingerId, position);
        return;
    }
    down_.emplace(fingerId, touches_.size());
    touches_.push_back({fingerId, position, Vector2::zero(), TouchPhase::Began});
}

void InputState::TouchMove(int fingerId, Vector2 position) {
    Touch* t = Find(fingerId);
    if (!t) return;
    t->deltaPosition += position - t->position;
    t->position = position;
    // Began outlasts moves within its frame, so readers still see the start.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void InputState::TouchUp(int fingerId, Vector2 position) {
    Touch* t = Find(fingerId);
    if (!t) return;
    t->deltaPosition += position - t->position;
    t->position = position;
    t->phase = TouchPhase::Ended;
    // The ended touch stays listed until NewFrame, yet the finger may land again as a new entry.
    down_.erase(fingerId);
}

void InputState::SetKey(Key key, bool down) {
    if (key == Key::Count) return;
    bool& held = keys_[static_cast<int>(key)];
    // Repeated downs of a held key don't count; a release in the same frame leaves the flag set.
    if (down && !held) pressedThisFrame_[static_cast<int>(key)] = true;
    held = down;
}

void InputState::ReleaseAll() {
    for (Touch& t : touches_) t.phase = TouchPhase::Ended;
    down_.clear();
    std::fill(std::begin(keys_), std::end(keys_), false);
}

float InputState::GetAxisRaw(std::string_view axis) const {
    auto k = [&](Key key) { return GetKey(key) ? 1.f : 0.f; };
    // D with Right sums to 2 and clamps to 1; D with A gives 0.
    if (axis == "Horizontal")
        return std::clamp(k(Key::D) + k(Key::Right) - k(Key::A) - k(Key::Left), -1.f, 1.f);
    if (axis == "Vertical") return std::clamp(k(Key::W) + k(Key::Up) - k(Key::S) - k(Key::Down), -1.f, 1.f);
    return 0;
}

InputState& Input::State() {
    return Engine::Instance().input();
}

}  // namespace engine
