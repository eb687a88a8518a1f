#pragma once
// The school's walk surface as the player's body fits it. The scene's mesh is
// baked for the characters, who pass 0.4 units from a desk; the player's body
// is pushed a whole unit clear of anything in its way (the tuning's obstacle
// distance), so a lane between two desks that a character walks is shut to
// the player. The bot plans on a mesh baked from the same school with the
// player's clearance, kept in a cache of its own beside the scene's.
#include <memory>
#include <string>

#include "engine/nav/NavMesh.h"
#include "game/content/GameContent.h"

namespace app::BotBodyMesh {

// Null, with `error` saying why, when the bake fails.
std::unique_ptr<engine::NavMesh> Load(const game::GameContent& content, std::string& error);

}  // namespace app::BotBodyMesh
