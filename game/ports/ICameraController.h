#pragma once
// The first-person view as the other features reach it: its pivot, which way
// it looks, and the turn that makes the player face someone. The camera
// controller publishes itself when it starts.
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/foundation/Peer.h"

namespace game {

class ICameraController {
  public:
    virtual ~ICameraController() = default;

    // The scene's view once it has started; null before and once it is gone.
    static ICameraController* Instance() { return instance_.Get(); }

    // The pivot that carries the view's yaw; NPCs read its pose and turn it.
    virtual engine::Transform* target() const = 0;
    // Where the view looks along the floor.
    virtual engine::Vector3 Forward() const = 0;
    // Turns the view to face `targetPos` over 0.5 s of real time, so it also
    // completes while the game is paused.
    virtual void DoLookAt(engine::Vector3 targetPos) = 0;

  protected:
    static inline Peer<ICameraController> instance_;
};

}  // namespace game
