#pragma once
// The first-person view. A pivot (`target`) carries the view's yaw: a
// horizontal drag turns it, an NPC that grabs the player turns it to face them,
// and the rope game makes the camera hop. The view never pitches.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderers.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/ports/ICameraController.h"
#include "game/widgets/DragComponent.h"

namespace game {

class CameraController : public engine::Component, public ICameraController {
  public:
    // Scene fields.
    engine::Ref<DragComponent> dragComponent;
    float jumpHeight = 2;  // world height the view rises to in a rope hop

    // Only a camera controller publishes itself, so this is one.
    static CameraController* Instance() {
        return static_cast<CameraController*>(ICameraController::Instance());
    }

    // The pivot; movement is rotated by its local rotation, NPCs read its pose.
    engine::Transform* target() const override;
    void SetTarget(engine::Transform* pivot);
    engine::Camera* cam() const { return camera.Get(); }

    // Turns the pivot about the vertical axis to face `targetPos` over 0.5 s of
    // real time, so it also completes while the game is paused.
    void DoLookAt(engine::Vector3 targetPos) override;
    engine::Vector3 Forward() const override { return transform().forward(); }
    void DOForward(engine::Vector3 forwardVector);

    void Start() override;
    // The captured mouse turns the view as a drag does, at the same speed.
    void Update() override;
    void OnDestroy() override;

  private:
    void Rotate(engine::Vector2 delta);
    void Rotate(float delta);
    void OnJump();

    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> pivot;
    engine::Vector3 realRotate;
    std::shared_ptr<engine::Sequence> jumpSequence;
    engine::TweenPtr rotateTween;
    // The drag turns still running; a look-at stops them, or they would turn
    // the view back once the game runs again.
    std::vector<engine::TweenPtr> dragTweens;
    // A look-at made while the game stands still, not to be undone by drags until it runs again.
    bool lookAtHolds = false;
};

}  // namespace game
