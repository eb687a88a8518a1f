#pragma once
// Puts three of the school's characters into the game scene: the crafters
// (with the template of their panic copies) and Bean (with his flying gum)
// wait with the other characters until the first wrong answer; the toilet
// man stands in the toilets from the start and wakes at that answer himself.
#include "game/content/GameContent.h"
#include "game/run/GameplayCore.h"
#include "game/scenes/SchoolCast.h"
#include "game/scenes/SchoolScene.h"

namespace game::CraftersBeanToiletManBuilder {

inline constexpr float kCraftersSpeed = 8;
inline constexpr float kBeanSpeed = 4;

// After the other characters' container is made (run.otherCharacterContainer).
// The crafters and Bean go into `cast` as classmates, the toilet man as himself.
void Build(const GameContent& content, SchoolScene& school, GameplayCore& run, SchoolCast& cast);

}  // namespace game::CraftersBeanToiletManBuilder
