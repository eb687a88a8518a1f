#pragma once
// Registers the game's scenes with the engine. The main menu also holds
// GlobalData (which survives every load; the copy a later visit builds
// removes itself).
#include <memory>

#include "engine/core/Engine.h"
#include "game/content/GameContent.h"
#include "game/run/SceneIndices.h"

namespace game {

namespace GameScenes {
// The content must outlive the engine's scenes.
void Register(engine::Engine& engine, std::shared_ptr<const GameContent> content);
}  // namespace GameScenes

}  // namespace game
