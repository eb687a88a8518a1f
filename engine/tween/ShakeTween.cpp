/*
 * Moves a 2D value through random offsets around its starting point. Begin reads that point and
 * fixes the jump count; Apply turns progress into a jump index and calls NextOffset when the index
 * changes, so the offset holds still between jumps.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;
}

ShakeTween::ShakeTween(std::function<Vector2()> getter, std::function<void(Vector2)> setter, float duration,
                       ShakeSettings settings)
    : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), settings_(settings) {
    SetEase(Ease::Linear);
}

void ShakeTween::Begin() {
    origin_ = getter_();
    // With a vibrato of 10, 0.55 seconds gives 5 jumps and 0.1 seconds is raised to 2.
    jumps_ = std::max(2, static_cast<int>(static_cast<float>(settings_.vibrato) * duration()));
    // No index equals -1, so the first Apply before the end draws an offset.
    jump_ = -1;
    angle_ = Random::Range(0.f, 360.f);
}

void ShakeTween::NextOffset(float t) {
    // With a randomness of 90, an angle of 30 turns to somewhere between 120 and 300.
    angle_ += 180 + Random::Range(-settings_.randomness, settings_.randomness);
    const float size = settings_.strength * (settings_.fadeOut ? 1 - t : 1);
    offset_ = Vector2(std::cos(angle_ * kDegToRad), std::sin(angle_ * kDegToRad)) * size;
}

void ShakeTween::Apply(float t) {
    if (t >= 1) {
        // Restored exactly, without rounding, even when snapping is on.
        setter_(origin_);
        return;
    }
    const int jump = std::min(jumps_ - 1, static_cast<int>(t * static_cast<float>(jumps_)));
    if (jump != jump_) {
        jump_ = jump;
        NextOffset(t);
    }
    Vector2 at = origin_ + offset_;
    if (settings_.snapping) at = Vector2(std::round(at.x), std::round(at.y));
    setter_(at);
}

std::shared_ptr<ShakeTween> Shake(const Object* target, std::function<Vector2()> getter,
                                  std::function<void(Vector2)> setter, float duration,
                                  ShakeSettings settings) {
    auto tween = std::make_shared<ShakeTween>(std::move(getter), std::move(setter), duration, settings);
    tween->SetTarget(target);
    Tweens::Manager().Add(tween);
    return tween;
}

}  // namespace engine
