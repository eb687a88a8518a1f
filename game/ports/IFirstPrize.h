#pragma once
// What the scissors ask of FirstPrize when he pins the player.
namespace game {

class IFirstPrize {
  public:
    virtual ~IFirstPrize() = default;
    // Turns away from the pinned player.
    virtual void Rotate() = 0;
};

}  // namespace game
