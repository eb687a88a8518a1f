#pragma once
#include "app/headless/HeadlessOptions.h"

namespace app {
// Plays until the run ends or the game-time cap; prints the timeline and a summary.
int RunSimulation(const HeadlessOptions& options);
// Renders `frames` frames into a hidden window and writes the last one as a PNG.
int RunScreenshot(const HeadlessOptions& options);
}  // namespace app
