/*
 * Keeps a set of named states and advances a clock for the one playing, plus a second clock for
 * the state being faded out. Both refer to states by name and look them up on each use, so states
 * must be added before Play or CrossFade can start them.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

bool Animator::AddState(AnimationState state) {
    // Written as !(length > 0) to refuse NaN too; NormalizedTime divides by the length.
    if (state.name.empty() || !(state.length > 0)) {
        Log::Warning("Animator: state \"" + state.name + "\" needs a name and a positive length");
        return false;
    }
    for (AnimationState& existing : states_) {
        if (existing.name == state.name) {
            existing = std::move(state);
            return true;
        }
    }
    states_.push_back(std::move(state));
    return true;
}

const AnimationState* Animator::Find(std::string_view name) const {
    for (const AnimationState& state : states_)
        if (state.name == name) return &state;
    return nullptr;
}

bool Animator::Play(std::string_view name, float normalizedTime) {
    const AnimationState* state = Find(name);
    if (!state) {
        Log::Warning("Animator: " + gameObject().name() + " has no state \"" + std::string(name) + "\"");
        return false;
    }
    // A start of 0.25 in a 2-second state sets the clock to 0.5 s.
    current_ = Playing{state->name, std::max(0.f, normalizedTime) * state->length};
    previous_ = Playing{};
    return true;
}

bool Animator::CrossFade(std::string_view name, float seconds) {
    // Copied first because Play overwrites current_ and clears previous_; a fade already under way
    // loses its older state.
    const Playing fadingFrom = current_;
    if (!Play(name)) return false;
    if (fadingFrom.name.empty() || !(seconds > 0)) return true;
    previous_ = fadingFrom;
    fadeLength_ = seconds;
    fadeElapsed_ = 0;
    return true;
}

float Animator::NormalizedTime(const Playing& playing) const {
    const AnimationState* state = Find(playing.name);
    if (!state) return 0;
    // Looping clocks are not wrapped, so 5 s into a 2-second loop gives 2.5.
    return playing.time / state->length;
}

float Animator::normalizedTime() const {
    return NormalizedTime(current_);
}

float Animator::transitionWeight() const {
    if (!IsInTransition()) return 1;
    return std::clamp(fadeElapsed_ / fadeLength_, 0.f, 1.f);
}

void Animator::Advance(Playing& playing, float dt) const {
    const AnimationState* state = Find(playing.name);
    if (!state) return;
    // A negative speed plays backwards, but never to before the start.
    playing.time = std::max(0.f, playing.time + dt);
    if (!state->loop) playing.time = std::min(playing.time, state->length);
}

void Animator::Update() {
    // Speed scales the fade as well: at speed 2, a 1-second fade takes half a second.
    const float dt = (unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed;
    if (current_.name.empty()) return;
    Advance(current_, dt);
    if (!IsInTransition()) return;
    Advance(previous_, dt);
    fadeElapsed_ += dt;
    if (fadeElapsed_ >= fadeLength_) previous_ = Playing{};
}

}  // namespace engine
