#pragma once
// Puts the HUD's counters onto a HUD, each run by its component on the HUD's
// object:
//   top left, under the stamina bar   the coin balance with its change bubbles
//   top right, left of the pause      the run timer
//   top right, under the pause        the frame-rate readout
#include "game/hud/UIManager.h"

namespace game {

struct HudCounterPaths {
    static constexpr const char* kLayer = "Counters";
    static constexpr const char* kCoins = "Counters/Coins/Text";
    static constexpr const char* kCoinBubbles = "Counters/Coins";  // bubbles are its children named "Bubble"
    static constexpr const char* kTimer = "Counters/Timer/Text";
    static constexpr const char* kFps = "Counters/Fps";
};

class HudCountersBuilder {
  public:
    static void Build(UIManager& hud);
};

}  // namespace game
