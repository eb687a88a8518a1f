/*
 * OnLose works out one pose in front of the player's eyes, stores it and starts the catch. While
 * holding_ is set, LateUpdate writes that pose again each frame, over whatever moved him earlier
 * in it. OnPlayerRevive clears the flag and gives back the gait and scaled time, but leaves him
 * standing where the lunge put him.
 */
#include "game/cast/CatchCloseUp.h"

#include "engine/animation/FigurePose.h"
#include "engine/animation/GaitDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/foundation/SignalHub.h"
#include "game/ports/ICameraController.h"

namespace game {

void CatchCloseUp::Start() {
    SignalHub::OnLose.AddListener(this, &CatchCloseUp::OnLose);
    SignalHub::OnPlayerRevive.AddListener(this, &CatchCloseUp::OnPlayerRevive);
}

void CatchCloseUp::OnDestroy() {
    SignalHub::OnLose.RemoveListener(this, &CatchCloseUp::OnLose);
    SignalHub::OnPlayerRevive.RemoveListener(this, &CatchCloseUp::OnPlayerRevive);
}

// Poses the figure at the end of the catch and takes the head point's z, its distance ahead of the
// feet.
float CatchCloseUp::FaceReach(const engine::FigureModel& model) {
    const engine::FigurePose lunge = engine::FigurePose::Of(model, engine::FigureMotion::Catch, 1);
    return engine::PosedHeadPoint(model, lunge, model.face).z;
}

void CatchCloseUp::OnLose() {
    ICameraController* camera = ICameraController::Instance();
    engine::FigureRenderer* body = figure.Get();
    engine::Transform* eyes = camera ? camera->target() : nullptr;
    if (!eyes || !body || !body->model) return;
    engine::Vector3 away = transform().position() - eyes->position();
    // Reach is measured on the ground: eyes 2 units above his feet and 3 units away count as 3,
    // within kReach, where the slanted distance of about 3.6 would not.
    away.y = 0;
    if (away.Magnitude() > kReach) return;
    // Standing exactly on the player gives no direction, so the view's is taken; it may be tilted
    // and is flattened again below.
    if (away == engine::Vector3::zero()) away = eyes->forward();
    away.y = 0;
    away = away.Normalized();
    // If the lunge carries his face 0.5 forward, his feet go 1.3 from the eyes and the face ends
    // 0.8 away.
    const float feet = FaceReach(*body->model) + kFaceDistance;
    const engine::Vector3 eye = eyes->position();
    heldPosition_ = {eye.x + away.x * feet, transform().position().y, eye.z + away.z * feet};
    heldRotation_ = engine::Quaternion::LookRotation(-away);
    holding_ = true;
    transform().SetPositionAndRotation(heldPosition_, heldRotation_);
    SetGaitEnabled(false);
    if (engine::Animator* animator = body->animator.Get()) {
        animator->unscaledTime = true;
        animator->Play(catchState);
    }
    camera->DoLookAt(heldPosition_);
}

void CatchCloseUp::LateUpdate() {
    if (!holding_) return;
    transform().SetPositionAndRotation(heldPosition_, heldRotation_);
    engine::FigureRenderer* body = figure.Get();
    engine::Animator* animator = body ? body->animator.Get() : nullptr;
    // Should another state have taken over the animator, the catch is put back.
    if (animator && !animator->IsPlaying(catchState)) animator->Play(catchState, 1);
}

void CatchCloseUp::OnPlayerRevive() {
    holding_ = false;
    SetGaitEnabled(true);
    if (engine::FigureRenderer* body = figure.Get())
        if (engine::Animator* animator = body->animator.Get()) animator->unscaledTime = false;
}

void CatchCloseUp::SetGaitEnabled(bool enabled) {
    if (auto* gait = gameObject().GetComponent<engine::GaitDriver>()) gait->SetEnabled(enabled);
}

}  // namespace game
