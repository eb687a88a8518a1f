#pragma once
// A door as the walkers see it: the player's body asks it to open, and the
// principal watches who opened it last.
namespace engine {
class GameObject;
}

namespace game {

class IDoor {
  public:
    virtual ~IDoor() = default;
    virtual bool IsOpening() const = 0;
    // Whoever opened the door last, kept after it closes; null once gone.
    virtual engine::GameObject* LastOpenBy() const = 0;
    // Opens the door for `other` unless it is open already or the player is in detention.
    virtual bool TryOpenDoor(engine::GameObject* other) = 0;
};

}  // namespace game
