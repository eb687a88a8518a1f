#pragma once
// Screenshots of the sweeper carrying the player off: the run's staff and
// classmates wake as after a first wrong answer (the head teacher does not
// start his hunt), and the player is put in the machine's way, frame after
// frame, until it has taken them.
#include "engine/core/Engine.h"

namespace app {

namespace CarriedView {
// The machine's object, as the runner reports its looks.
inline constexpr const char* kHolder = "Sweeper";
// One frame of setting the carry up; true once the machine holds the player.
bool IntoTheSweepersWay(engine::Engine& engine);
// Whether the player is held by the machine now.
bool Carried(engine::Engine& engine);
// The machine, when the school has one at work.
engine::GameObject* Holder(engine::Engine& engine);
}  // namespace CarriedView

}  // namespace app
