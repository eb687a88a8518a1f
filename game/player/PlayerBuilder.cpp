/*
 * Assembles the body, the yaw pivot under it and the camera view under the pivot, plus a separate
 * drag object, and wires their components together. Movement later reaches the pivot through the
 * camera controller, so that chain of references must be complete.
 */
#include "game/player/PlayerBuilder.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderers.h"

namespace game {

PlayerParts PlayerBuilder::Build(engine::Vector3 feet, float yaw, int layer) {
    PlayerParts parts;
    parts.body = engine::CreateGameObject("Player");
    parts.body->SetTag(kPlayerTag);
    parts.body->SetLayer(layer);
    parts.body->transform().SetPosition(feet);
    auto* rb = parts.body->AddComponent<engine::Rigidbody>();
    // A centre at 0.9, half of 1.8, puts the capsule's bottom at the body's origin, which is where
    // the feet are.
    parts.body->AddComponent<engine::CapsuleCollider>(kBodyRadius, kBodyHeight)
        ->SetCenter({0, kBodyHeight / 2, 0});

    // The yaw lives on the pivot, not on the body: walking is turned by the
    // pivot's local rotation.
    parts.pivot = engine::CreateGameObject("View pivot", &parts.body->transform());
    parts.pivot->transform().SetLocalEulerAngles({0, yaw, 0});
    engine::GameObject* view = engine::CreateGameObject("View", &parts.pivot->transform());
    view->transform().SetLocalPosition({0, kEyeHeight, 0});
    view->AddComponent<engine::Camera>();

    parts.drag = engine::CreateGameObject("Look drag")->AddComponent<DragComponent>();
    parts.camera = view->AddComponent<CameraController>();
    parts.camera->dragComponent = parts.drag;
    parts.camera->SetTarget(&parts.pivot->transform());

    parts.character = parts.body->AddComponent<Character>();
    parts.character->rb = rb;
    // The controller's speeds are world units per second.
    parts.character->SetSpeed(1);
    parts.controller = parts.body->AddComponent<PlayerController>();
    parts.controller->cameraController = parts.camera;
    // Character::Start calls Binding on this reference; left empty, the scans would not start and
    // the character would stand still.
    parts.character->controller = parts.controller;
    return parts;
}

}  // namespace game
