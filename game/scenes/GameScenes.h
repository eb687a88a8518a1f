#pragma once
// The game's scenes by build index. 0 is the main menu, the first scene: it
// also holds GlobalData (which survives every load; the copy a later visit
// builds removes itself). 1 is the game: the school and everything in it.
#include <memory>

#include "engine/core/Engine.h"
#include "game/scenes/GameContent.h"

namespace game {

namespace GameScenes {
inline constexpr int kMenuScene = 0;
inline constexpr int kGameScene = 1;

// The content must outlive the engine's scenes.
void Register(engine::Engine& engine, std::shared_ptr<const GameContent> content);
}  // namespace GameScenes

}  // namespace game
