#pragma once
// Puts Playtime and FirstPrize into the game scene: each on a walker's body
// with its figure, its voice and its lines from the clip library, its speed
// and the start node the level gives it. They wait with the other characters
// until the first wrong answer, and a bought expulsion may remove either.
#include "game/content/GameContent.h"
#include "game/run/GameplayCore.h"
#include "game/scenes/SchoolCast.h"
#include "game/scenes/SchoolScene.h"

namespace game::PlaytimeFirstPrizeBuilder {

// A little slower than a walking player: she only has to be stood in front of.
inline constexpr float kPlaytimeSpeed = 4;
// A walking player is caught, slowly; a running one gets away.
inline constexpr float kFirstPrizeSpeed = 5.5f;
// How far their voices carry.
inline constexpr float kVoiceReach = 50;

// After the other characters' container is made (run.otherCharacterContainer).
// Both go into `cast`, as classmates too.
void Build(const GameContent& content, SchoolScene& school, GameplayCore& run, SchoolCast& cast);

}  // namespace game::PlaytimeFirstPrizeBuilder
