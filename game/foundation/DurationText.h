#pragma once
// How the game writes a number of seconds on screen.
#include <string>

namespace game::DurationText {

// "1h 2m 5s" for 3725, "0h 3m 25s" for 205 (hours 0 to 23: whole days are
// dropped, so 90000 reads 1h 0m 0s); "0m 0s" for 0 and below. The end
// screens and the leaderboard rows write times this way.
std::string HoursMinutesSeconds(int seconds);

// "02:05" below an hour, "01:02:05" from an hour on (whole days dropped): the
// run timer of the HUD.
std::string Clock(int seconds);

}  // namespace game::DurationText
