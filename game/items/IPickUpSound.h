#pragma once
// The pick-up clip the inventory plays when it takes an item or a coin. The
// scene's shared sound player is a feature's, above the items, so whoever
// takes an item for the player hands it in.
namespace game {

class IPickUpSound {
  public:
    virtual ~IPickUpSound() = default;
    virtual void PlayItemCollected() = 0;
};

}  // namespace game
