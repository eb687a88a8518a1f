#include "app/render/TorchLight.h"

#include <algorithm>

namespace app {

namespace {
// The lamps' light (its brightest channel) at which the torch starts giving
// way and at which it has given way all it will.
constexpr float kDim = 0.04f, kLit = 0.2f;
constexpr float kFollowPerSecond = 3.f;
}  // namespace

float TorchLight::Target(const LightRays& rays, glm::vec3 camera, std::span<const float> off,
                         LightRays::Scratch& scratch) {
    const PointLight at = rays.At(camera, glm::vec3(0), scratch);
    float lamps = float(std::max({at.rgba[0], at.rgba[1], at.rgba[2]})) / 255.f * LightVolume::kLightScale;
    // A flicker of the main lamp takes its share out, as it does on the walls.
    if (std::find(off.begin(), off.end(), float(at.lamp)) != off.end())
        lamps *= 1 - float(at.rgba[3]) / 255.f;
    const float t = std::clamp((lamps - kDim) / (kLit - kDim), 0.f, 1.f);
    return 1 - (1 - kInLight) * t * t * (3 - 2 * t);
}

void TorchLight::Follow(float target, float seconds) {
    strength_ += (target - strength_) * std::clamp(seconds * kFollowPerSecond, 0.f, 1.f);
}

}  // namespace app
