#pragma once
// Screenshots of one thing of the school: the player is put in front of a
// named spot (a machine, a notebook, an exit), facing it, and the runner
// reports where that thing's boxes land in the picture, so a check of the
// picture knows where to look.
#include <optional>
#include <string>
#include <vector>

#include "app/render/ScreenBox.h"
#include "engine/core/Engine.h"
#include "game/content/LevelData.h"

namespace app {

namespace ScreenshotView {
// The named spots of `level` a picture can stand before: the machines, the
// notebooks, the exits and the doors, by their names in the school (its
// furniture can be stood before too, by kind and number: "desk 87").
std::vector<std::string> Spots(const game::LevelData& level);
// Why the view `spot` (a spot, ":behind" or not) cannot be pictured (it is
// none of the school's, which the message names), or nothing when it can.
std::optional<std::string> RefuseSpot(const game::LevelData& level, const std::string& spot);
// Puts the player `distance` in front of the object named `spot`, facing it;
// false while the game scene (or the spot) is not there. "SPOT:behind" stands
// behind it instead, for a spot that faces out of the school (an exit).
bool StandBefore(engine::Engine& engine, const std::string& spot, float distance);
// The box on a `width` x `height` picture around every look (its boxes and
// figures) of the named object (a view's spot, ":behind" or not) and its children, as the main camera sees
// them; none when nothing of it is in front of the camera.
std::optional<ScreenBox> BoxOf(engine::Engine& engine, const std::string& object, int width, int height);
// The same box around the looks of `object` itself.
std::optional<ScreenBox> BoxAround(engine::GameObject& object, int width, int height);
}  // namespace ScreenshotView

}  // namespace app
