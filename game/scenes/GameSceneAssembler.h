#pragma once
// Puts the game's behaviour onto the school the builder made: the run core,
// the player and the view, the characters, the quiz and the screens.
#include "game/content/GameContent.h"
#include "game/run/GlobalData.h"
#include "game/scenes/SchoolScene.h"
#include "game/world/LockedDoor.h"

namespace game {

namespace GameSceneAssembler {
void SetLayerMasks(GlobalData& data);
void Assemble(const GameContent& content, SchoolScene& school);
// Every door swings its leaves between the level's poses and sounds from its
// threshold; the office door also gets the lock that holds its bar. The
// locks come back to be handed the player.
std::vector<LockedDoor*> AddDoors(const engine::AudioClipLibrary& clips, SchoolScene& school);
}  // namespace GameSceneAssembler

}  // namespace game
