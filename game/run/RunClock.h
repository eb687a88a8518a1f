#pragma once
// The run's play time: scaled game time since the run began, so the think pad,
// the pause menu and advertisements (which stop game time) do not count.
namespace game::RunClock {

// In whole seconds, halves going to the even neighbour.
int Seconds();

}  // namespace game::RunClock
