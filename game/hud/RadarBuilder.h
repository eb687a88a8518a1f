#pragma once
// Puts the radar into the HUD: the radar button under the pause button with
// its choice panel to its left, and the radar's disc in the same corner
// (shown instead of the button while the radar is on). Both objects hang
// under the HUD's object; their widgets live on the HUD's canvas.
//
// The paths are for the autoplay bot and tests (canvas.root().Find(path)).
#include <vector>

#include "game/hud/Radar.h"
#include "game/hud/RadarButton.h"
#include "game/hud/UIManager.h"

namespace game {

struct RadarPaths {
    static constexpr const char* kButton = "RadarButton";
    static constexpr const char* kChoices = "RadarChoices";
    static constexpr const char* kFree = "RadarChoices/Free";
    static constexpr const char* kCoin = "RadarChoices/Coin";
    static constexpr const char* kPrice = "RadarChoices/Coin/Price";
    static constexpr const char* kAds = "RadarChoices/Ads";
    static constexpr const char* kRadar = "Radar";
    static constexpr const char* kPlayerDot = "Radar/Player";
    static constexpr const char* kRay = "Radar/Ray";
};

namespace RadarBuilder {

// How fast the sweep line turns on the HUD (a turn every 4 s).
inline constexpr float kSweepDegreesPerSecond = 90;

// `groups` are what the radar tracks, each group in its own colour.
RadarButton& Build(UIManager& hud, std::vector<Radar::TrackedGroup> groups);

}  // namespace RadarBuilder
}  // namespace game
