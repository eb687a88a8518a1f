#pragma once
// Plays a walker's idle, walk and run states on its Animator from how fast the
// object moves, so a figure strides when its body goes somewhere. What the
// game plays itself (an action: any other state) is left alone while it
// lasts: a one-shot returns to the gait once it has ended, a looping action
// holds until the game plays something else.
//
// Speed is measured from the transform on the scaled clock, so a paused game
// keeps every figure in the pose it had.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class GaitDriver : public Component {
  public:
    std::string idleState = "idle", walkState = "walk", runState = "run";
    float walkSpeed = 0.4f;  // units a second: faster than this walks
    float runSpeed = 5.5f;   // and from this on runs
    float blendSeconds = 0.2f;

    void Start() override;
    void LateUpdate() override;
    // The smoothed horizontal speed the gait is chosen from.
    float speed() const { return speed_; }

  private:
    bool IsGait(const std::string& state) const;
    const std::string& Wanted(const std::string& current) const;
    Ref<Animator> animator_;
    Vector3 last_;
    float speed_ = 0;
};

}  // namespace engine
