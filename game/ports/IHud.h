#pragma once
// What the run core and the exit need from the HUD, handed over by whoever
// builds the scene: whether it is up yet, and its notice line.
#include <string>

namespace game {

class IHud {
  public:
    virtual ~IHud() = default;
    // The HUD has started: from then on it hears the run's signals.
    virtual bool HasStarted() const = 0;
    // A short line on screen for `seconds` of real time.
    virtual void Notice(const std::string& text, float seconds) = 0;
};

}  // namespace game
