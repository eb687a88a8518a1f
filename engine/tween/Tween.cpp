/*
 * Keeps a tween's clock and turns it into eased progress for the subclass's Apply. Goto does the
 * work, whether Advance adds a frame or Kill jumps to the end: it waits out the delay, calls Begin
 * once, finds the loop and the place within it, applies the value and then runs the callbacks.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(0.f, seconds);
    return *this;
}
Tween& Tween::SetUpdate(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
    return *this;
}
Tween& Tween::SetTarget(const Object* target) {
    target_ = target;
    hasTarget_ = target != nullptr;
    targetAlive_ = target ? target->AliveToken() : std::weak_ptr<const bool>();
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

// A tween without a target is never dead; otherwise an expired token or one that reads false
// counts as dead.
bool Tween::TargetDead() const {
    if (!hasTarget_) return false;
    auto alive = targetAlive_.lock();
    return !alive || !*alive;
}

float Tween::FullDuration() const {
    return delay_ + duration_ * static_cast<float>(loops_ < 0 ? 1 : loops_);
}

void Tween::Kill(bool complete) {
    if (killed_ || finished_) return;
    // Endless loops have no end to jump to, so such a tween just stops, without OnComplete.
    if (complete && loops_ >= 0) Goto(FullDuration());
    killed_ = true;
}

void Tween::Goto(float elapsed) {
    if (killed_ || finished_) return;
    elapsed_ = std::max(0.f, elapsed);
    float active = elapsed_ - delay_;
    if (active < 0) return;
    if (!begun_) {
        begun_ = true;
        Begin();
    }
    bool done = false;
    float local;
    int loop = 0;
    // Zero length goes straight to the end value and avoids dividing by zero below.
    if (duration_ <= 0) {
        local = 1;
        done = loops_ >= 0;
        loop = 0;
    } else if (loops_ >= 0 && active >= duration_ * static_cast<float>(loops_)) {
        local = 1;
        loop = loops_ - 1;
        done = true;
    } else {
        // With a duration of 2 and 5 seconds active, loop is 2 and local is 0.5.
        loop = static_cast<int>(std::floor(active / duration_));
        local = (active - static_cast<float>(loop) * duration_) / duration_;
    }
    // Odd loops run backwards, so two yoyo loops end at the start value.
    if (loopType_ == LoopType::Yoyo && (loop % 2) == 1) local = 1 - local;
    Apply(Evaluate(ease_, std::clamp(local, 0.f, 1.f)));
    if (onUpdate_) onUpdate_();
    if (done) {
        // Set before the callback, so a Kill or Goto made inside it returns at once.
        finished_ = true;
        if (onComplete_) {
            auto cb = std::move(onComplete_);
            cb();
        }
    }
}

}  // namespace engine
