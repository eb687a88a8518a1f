#pragma once
// The player as the other features and the model see it (the head teacher,
// the walkers' soda, doors, lights, the exit, the quiz and the self-use
// items), handed to each by whoever builds the scene.
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

namespace game {

class IPlayer {
  public:
    virtual ~IPlayer() = default;
    virtual engine::Vector3 Position() const = 0;
    // The body that walks the school (what a door records as its opener);
    // null once it is gone.
    virtual engine::GameObject* Body() const = 0;
    // Held in place by a classmate.
    virtual bool IsLocking() const = 0;
    // Scales the stamina that running costs, for `seconds` of game time.
    virtual void ChangeStatminaMultiplier(float multiplier, float seconds) = 0;
};

}  // namespace game
