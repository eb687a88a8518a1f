#pragma once
#include <chrono>

#include "app/headless/HeadlessOptions.h"

namespace app {
using Clock = std::chrono::steady_clock;
// Plays until the run ends or the game-time cap; prints the timeline and a summary.
int RunSimulation(const HeadlessOptions& options, Clock::time_point processStart);
// Renders `frames` frames and writes the last one as a PNG. The window is
// hidden unless a report is asked for, which measures as a player's window
// would: shown, every frame swapped, start-up counted from `processStart`.
// With the bot, the run plays undrawn until it ends, and the frames after it
// are drawn (the head teacher's catch, the end screens).
int RunScreenshot(const HeadlessOptions& options, Clock::time_point processStart);
}  // namespace app
