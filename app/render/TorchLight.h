#pragma once
// How strongly the player's torch shines. Full in the dark; where the lamps
// light the player well it gives way, down to a share of itself, so it does
// not wash out the lamps' shadows (a desk's on the floor) just where the
// player looks. It follows a change smoothly, most of the way within a
// second, as eyes adjust.
#include <glm/vec3.hpp>
#include <span>

#include "app/render/LightRays.h"

namespace app {

class TorchLight {
  public:
    static constexpr float kInLight = 0.3f;  // the torch's share where the lamps light well
    // The strength for the lamps' light at `camera`, the lamps whose
    // indices are in `off` switched off.
    static float Target(const LightRays& rays, glm::vec3 camera, std::span<const float> off,
                        LightRays::Scratch& scratch);
    // Moves the strength towards `target` for `seconds`.
    void Follow(float target, float seconds);
    float strength() const { return strength_; }

  private:
    float strength_ = 1;
};

}  // namespace app
