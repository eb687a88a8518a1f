/*
 * Turns the camera's pivot and moves the view for jumps. Drag and look input both end in
 * Rotate(float), which adds to the heading in realRotate and starts a short tween towards it.
 * DoLookAt turns the same pivot, so it first kills the tweens still running. The jump is separate:
 * it moves only the height of this object's own transform.
 */
#include "game/player/CameraController.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenManager.h"
#include "game/foundation/SignalHub.h"
#include "game/run/GameDesign.h"
#include "game/run/UserConfig.h"

namespace game {

namespace {
constexpr float kDragTurnSeconds = 0.1f;
constexpr float kLookAtSeconds = 0.5f;

// fmod keeps the sign of its input, so negative results are moved up a full turn: -30 becomes 330,
// and 400 becomes 40.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.f);
    return wrapped < 0 ? wrapped + 360.f : wrapped;
}
}  // namespace

engine::Transform* CameraController::target() const {
    engine::GameObject* go = pivot.Get();
    return go ? &go->transform() : nullptr;
}

void CameraController::SetTarget(engine::Transform* newPivot) {
    pivot = newPivot ? engine::Ref<engine::GameObject>(&newPivot->gameObject()) : nullptr;
}

void CameraController::Start() {
    instance_.Set(this);
    camera = gameObject().GetComponent<engine::Camera>();
    // Rotate has two overloads, and the cast picks the one taking a Vector2. OnDestroy names the
    // same one to remove it.
    if (DragComponent* drag = dragComponent.Get())
        drag->onDelta.AddListener(
            this, static_cast<void (CameraController::*)(engine::Vector2)>(&CameraController::Rotate));
    SignalHub::OnPlaytimeJump.AddListener(this, &CameraController::OnJump);
    if (engine::Transform* t = target()) {
        const engine::Vector3 e = t->localEulerAngles();
        realRotate = {Wrap360(e.x), Wrap360(e.y), Wrap360(e.z)};
    }
}

void CameraController::OnDestroy() {
    if (DragComponent* drag = dragComponent.Get())
        drag->onDelta.RemoveListener(
            this, static_cast<void (CameraController::*)(engine::Vector2)>(&CameraController::Rotate));
    SignalHub::OnPlaytimeJump.RemoveListener(this, &CameraController::OnJump);
}

void CameraController::Rotate(engine::Vector2 delta) {
    Rotate(delta.x);
}

void CameraController::Update() {
    const float look = engine::Input::lookDelta().x;
    if (look != 0) Rotate(look);
}

void CameraController::Rotate(float delta) {
    engine::Transform* t = target();
    if (!t) return;
    // A drag turn runs on game time: started while the game stands still after
    // a look-at, it would wait and then undo the look-at (the principal's catch
    // turns the view to him). Such a look-at holds until the game runs again.
    if (lookAtHolds && engine::Time::timeScale() == 0) return;
    lookAtHolds = false;
    // Adds to the intended heading, not to the pivot's current one, so quick drags add up even
    // while earlier turns are unfinished. At a sensitivity of 0.2, a delta of 50 adds 10 degrees.
    realRotate += engine::Vector3::up() * (UserConfig::CameraSensitive * delta);
    // Drops finished turns, so the list holds only those DoLookAt may still have to kill.
    std::erase_if(dragTweens, [](const engine::TweenPtr& tween) { return !tween->IsActive(); });
    // Each drag event starts its own short turn from wherever the pivot is.
    dragTweens.push_back(engine::Engine::Instance().tweens().To<engine::Quaternion>(
        &t->gameObject(), [t] { return t->localRotation(); },
        [t](engine::Quaternion r) { t->SetLocalRotation(r); }, engine::Quaternion::Euler(realRotate),
        kDragTurnSeconds));
}

void CameraController::DoLookAt(engine::Vector3 targetPos) {
    // Any turn left running would keep writing the pivot's rotation against the new one.
    if (rotateTween) rotateTween->Kill();
    rotateTween.reset();
    for (const engine::TweenPtr& tween : dragTweens) tween->Kill();
    dragTweens.clear();
    lookAtHolds = engine::Time::timeScale() == 0;
    engine::Transform* t = target();
    if (!t) return;
    engine::Vector3 facing = targetPos - t->position();
    // Flattened so that the pivot turns only about the vertical and doesn't tilt towards a higher
    // or lower target.
    facing.y = 0;
    // A point straight above or below the pivot gives no heading to turn to.
    if (facing == engine::Vector3::zero()) return;
    rotateTween = engine::Engine::Instance().tweens().To<engine::Quaternion>(
        &t->gameObject(), [t] { return t->rotation(); }, [t](engine::Quaternion r) { t->SetRotation(r); },
        engine::Quaternion::LookRotation(facing), kLookAtSeconds);
    // Runs on unscaled time, so the turn also plays while the time scale is 0.
    rotateTween->SetUpdate(true);
}

void CameraController::DOForward(engine::Vector3 forwardVector) {
    // Only the direction counts, not the length; a vertical vector causes no turn.
    if (engine::Transform* t = target()) DoLookAt(t->position() + forwardVector);
}

void CameraController::OnJump() {
    engine::Transform& view = transform();
    // The way down ends at this height, while jumpHeight is a world height to reach, not an amount
    // added to it.
    const float y0 = view.position().y;
    if (jumpSequence) jumpSequence->Kill();
    // Up and down take half the delay each: a delay of 1 second gives 0.5 up, slowing towards the
    // top, and 0.5 down, gaining speed.
    const float half = GameDesign::Instance().PlaytimeJumpDelay * 0.5f;
    auto height = [&view](float to, float seconds, engine::Ease ease) {
        auto tween = engine::Engine::Instance().tweens().To<float>(
            &view.gameObject(), [&view] { return view.position().y; },
            [&view](float y) {
                // Reads the position afresh and replaces only y, so sideways movement during the
                // jump is kept.
                engine::Vector3 p = view.position();
                view.SetPosition({p.x, y, p.z});
            },
            to, seconds);
        tween->SetEase(ease);
        return tween;
    };
    jumpSequence = engine::Engine::Instance().tweens().NewSequence(&view.gameObject());
    jumpSequence->Append(height(jumpHeight, half, engine::Ease::OutQuad))
        .Append(height(y0, half, engine::Ease::InQuad));
}

}  // namespace game
