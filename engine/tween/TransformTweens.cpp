/*
 * Builds transform tweens from getter and setter lambdas passed to the manager's To. Move animates
 * the position itself, while Jump animates a progress from 0 to 1 and derives each position from
 * JumpPoint.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace engine::Tweens {

TweenPtr Move(Transform& t, Vector3 end, float seconds) {
    Transform* moved = &t;
    auto tween = Manager().To<Vector3>(
        &t.gameObject(), [moved] { return moved->position(); }, [moved](Vector3 p) { moved->SetPosition(p); },
        end, seconds);
    tween->SetEase(Ease::Linear);
    return tween;
}

// progress * (1 - progress) peaks at 0.25, so the factor 4 makes the rise at halfway equal to
// height.
Vector3 JumpPoint(Vector3 start, Vector3 end, float height, float progress) {
    return Vector3::LerpUnclamped(start, end, progress) +
           Vector3::up() * (4 * height * progress * (1 - progress));
}

TweenPtr Jump(Transform& t, Vector3 end, float height, float seconds) {
    Transform* moved = &t;
    // Read at the call, whereas Move reads its start once any delay is over.
    const Vector3 start = t.position();
    auto progress = std::make_shared<float>(0.f);
    auto tween = Manager().To<float>(
        &t.gameObject(), [progress] { return *progress; },
        [progress, moved, start, end, height](float p) {
            *progress = p;
            moved->SetPosition(JumpPoint(start, end, height, p));
        },
        1.f, seconds);
    tween->SetEase(Ease::Linear);
    return tween;
}

}  // namespace engine::Tweens
