#pragma once
// Where the end-of-run screens (the jump scare with the revive offer, the
// final loss, the win with its times) plug into the HUD once they exist. The
// HUD hands them the run's loss and win as it hears them; with nothing
// plugged in, the run still ends (the run core has set its flags) and the
// HUD writes the gap to the log.
namespace game {

class IEndScreens {
  public:
    virtual ~IEndScreens() = default;
    virtual void OnLose() = 0;
    virtual void OnWin() = 0;
};

}  // namespace game
