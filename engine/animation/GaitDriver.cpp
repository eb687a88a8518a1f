#include "engine/animation/GaitDriver.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Seconds over which the measured speed settles; walkers that move in beats
// should not flicker between standing and walking.
constexpr float kSpeedSmoothing = 0.15f;
}  // namespace

void GaitDriver::Start() {
    animator_ = gameObject().GetComponent<Animator>();
    last_ = transform().position();
}

bool GaitDriver::IsGait(const std::string& state) const {
    return state.empty() || state == idleState || state == walkState || state == runState;
}

const std::string& GaitDriver::Wanted(const std::string& current) const {
    // A little hysteresis, so a walker at the threshold keeps its gait.
    const float slack = current == idleState ? 1.f : 0.6f;
    if (speed_ >= runSpeed * (current == runState ? 0.85f : 1.f) && animator_->HasState(runState))
        return runState;
    if (speed_ > walkSpeed * slack) return walkState;
    return idleState;
}

void GaitDriver::LateUpdate() {
    const float dt = Time::deltaTime();
    Animator* animator = animator_.Get();
    if (!animator || dt <= 0) return;
    const Vector3 now = transform().position();
    Vector3 moved = now - last_;
    moved.y = 0;
    last_ = now;
    const float k = std::min(1.f, dt / kSpeedSmoothing);
    speed_ += (moved.Magnitude() / dt - speed_) * k;

    const std::string& current = animator->currentState();
    if (!IsGait(current) && (animator->Loops(current) || animator->normalizedTime() < 1)) return;
    const std::string& wanted = Wanted(current);
    if (wanted != current && animator->HasState(wanted)) animator->CrossFade(wanted, blendSeconds);
}

}  // namespace engine
