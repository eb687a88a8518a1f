#pragma once
// Puts the player into the game scene: the body (tagged "Player") with its
// capsule, rigid body, Character and PlayerController; the view pivot that
// carries the yaw, with the camera and its CameraController; and the drag that
// turns it. The HUD later hands the controller its joystick and stamina bar and
// binds the drag to its look panel.
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "game/player/CameraController.h"
#include "game/player/Character.h"
#include "game/player/PlayerController.h"
#include "game/widgets/DragComponent.h"

namespace game {

struct PlayerParts {
    engine::GameObject* body = nullptr;
    Character* character = nullptr;
    PlayerController* controller = nullptr;
    engine::GameObject* pivot = nullptr;
    CameraController* camera = nullptr;
    DragComponent* drag = nullptr;
};

class PlayerBuilder {
  public:
    static constexpr const char* kPlayerTag = "Player";
    static constexpr float kBodyRadius = 0.3f;
    static constexpr float kBodyHeight = 1.8f;
    static constexpr float kEyeHeight = 1.5f;  // above the body's feet

    // The body stands at `feet`, looking along `yaw` degrees, on physics layer `layer`.
    static PlayerParts Build(engine::Vector3 feet, float yaw, int layer);
};

}  // namespace game
