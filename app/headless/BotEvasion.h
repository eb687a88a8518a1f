#pragma once
// The bot's one rule about the head teacher: once he hunts, keep out of his
// way. Routes that pass near him cost more than their length, and with him
// close behind the bot runs (the HUD's run toggle) until he is left behind
// or the breath runs out.
#include <vector>

#include "engine/math/Vector.h"

namespace app::BotEvasion {

inline constexpr float kClearance = 15;  // a waypoint nearer than this to him is a risk
inline constexpr float kRiskCost = 4;    // extra metres per risky waypoint
inline constexpr float kRunWithin = 30;
inline constexpr float kWalkBeyond = 45;  // a margin, so the toggle is not flicked on every step

// The length of `route` plus its risk while the teacher hunts.
float RouteCost(const std::vector<engine::Vector3>& route);
// `running`: the run toggle is on now.
bool ShouldRun(bool running);

}  // namespace app::BotEvasion
