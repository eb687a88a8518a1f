#pragma once
// Plays one named clip at a time on a character and says what plays, so the
// renderer can pick the sprite frame (which state, how far into it). Clips are
// named states with a length; the scene lists them when it builds the
// character. Play jumps to a state at once; CrossFade blends from the state
// that plays into the new one over a time, and the state faded from keeps
// running until the blend is over.
//
// Time runs on the scaled game clock, so characters freeze with the game,
// unless `unscaledTime` is set (something that must move while time stands
// still).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct AnimationState {
    std::string name;
    float length = 1;  // seconds; a length of 0 or less is refused
    bool loop = true;  // a clip that does not loop holds its last frame
};

class Animator : public Component {
  public:
    // Play-rate multiplier for every state.
    float speed = 1;
    bool unscaledTime = false;

    // Adds a state, or replaces the one of the same name. False (and nothing
    // added) for an empty name or a length that is not positive.
    bool AddState(AnimationState state);
    bool HasState(std::string_view name) const { return Find(name) != nullptr; }
    bool Loops(std::string_view name) const {
        const AnimationState* state = Find(name);
        return state && state->loop;
    }
    // Seconds the state lasts at speed 1; 0 for a state it does not have.
    float LengthOf(std::string_view name) const {
        const AnimationState* state = Find(name);
        return state ? state->length : 0;
    }

    // Starts `name` at `normalizedTime` (0 = its start), ending any blend.
    // An unknown name is logged and changes nothing.
    bool Play(std::string_view name, float normalizedTime = 0);
    // Blends from what plays into `name` over `seconds`; the new state starts
    // at its beginning. Nothing playing yet, or no time: the same as Play.
    bool CrossFade(std::string_view name, float seconds);

    // The state that plays (during a blend, the one blended into); empty
    // before anything was played.
    const std::string& currentState() const { return current_.name; }
    // Seconds into the current state, and the same in lengths of the state:
    // it grows past 1 as a looping state goes round (the fraction is the
    // frame's place in the loop) and stays at 1 once a non-looping state ended.
    float time() const { return current_.time; }
    float normalizedTime() const;
    bool IsPlaying(std::string_view name) const { return !current_.name.empty() && current_.name == name; }

    // The state faded from during a blend (empty otherwise), and how far the
    // blend has come: 0 when it started, 1 (and no state faded from) when over.
    const std::string& fadingFromState() const { return previous_.name; }
    // How far the state faded from has come, as normalizedTime() counts it.
    float fadingFromNormalizedTime() const { return NormalizedTime(previous_); }
    bool IsInTransition() const { return !previous_.name.empty(); }
    float transitionWeight() const;

    void Update() override;

  private:
    struct Playing {
        std::string name;
        float time = 0;
    };
    const AnimationState* Find(std::string_view name) const;
    float NormalizedTime(const Playing& playing) const;
    void Advance(Playing& playing, float dt) const;

    std::vector<AnimationState> states_;
    Playing current_;
    Playing previous_;
    float fadeLength_ = 0;
    float fadeElapsed_ = 0;
};

}  // namespace engine
