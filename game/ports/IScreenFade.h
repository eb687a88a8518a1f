#pragma once
// What the principal's catch needs from the screen: a fade to black and back
// around the teleport. Handed over by whoever builds the scene; without it
// the catch teleports without fading (and says so in the log).
#include <functional>

namespace game {

class IScreenFade {
  public:
    virtual ~IScreenFade() = default;
    // Fades the screen to black over 0.5 s of real time, runs `middle`, and
    // fades back over 0.5 s; all of it while the game may be frozen.
    virtual void FadeThen(std::function<void()> middle) = 0;
};

}  // namespace game
