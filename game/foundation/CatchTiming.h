#pragma once
// How long the head teacher's lunge at a catch lasts, in real seconds: his
// figure closes in on the player's eyes first, and the painted jump scare of
// the same face takes the screen when the lunge is over.
namespace game {

inline constexpr float kCatchLungeSeconds = 0.7f;

}  // namespace game
