#pragma once
// The full-screen advertisement now on screen, as the ad screen and the viewer
// see it. It runs on real time, so it counts down while the game is paused.
#include <algorithm>
#include <cstdint>

#include "engine/services/AdFormat.h"
#include "engine/services/AdInfo.h"

namespace engine {

struct AdShowing {
    uint64_t serial = 0;  // tells one showing from the next
    AdFormat format = AdFormat::Interstitial;
    AdInfo info;
    float length = 0;   // real seconds until it has been watched to the end
    float elapsed = 0;  // real seconds it has been on screen

    float remaining() const { return std::max(0.f, length - elapsed); }
    bool grantsReward() const { return format == AdFormat::Rewarded; }
};

}  // namespace engine
