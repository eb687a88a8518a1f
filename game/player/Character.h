#pragma once
// The player's body. Each frame it walks where its controller says, sliding
// along a wall it meets at an angle and stopping in corners; walking into a
// door stops it and asks the door to open. After every physics step it pushes
// itself back out of walls it has sunk into. Another actor may hold it, and
// then it is dragged along in front of them instead, looking the way it is
// taken.
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/MovingObject.h"
#include "game/player/Controller.h"

namespace game {

class Character : public MovingObject {
  public:
    // Scene fields.
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<Controller> controller;

    engine::Vector3 Position() const override { return transform().position(); }
    // The wanted velocity of this frame before the speed factor; the next frame
    // overwrites it with the controller's unless the character is held.
    engine::Vector3 moveVector() const { return move; }
    void SetDirection(engine::Vector3 dir) { move = dir; }

    void Start() override;
    void Update() override;

  protected:
    void OnLocked() override;
    void OnUnlocked() override {}

  private:
    void Move();
    void Stop();
    void SetVelocity(engine::Vector3 velocity);
    void CheckCollision();

    engine::Vector3 move;
    std::vector<engine::Collider*> nearby;  // reused by every push-out check
};

}  // namespace game
