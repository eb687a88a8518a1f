#pragma once
// Asks every part of the built scene, and every item of the catalogue,
// whether it was handed the peers it needs.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/items/ItemDefine.h"

namespace game::ScenePeers {

// "owner: no peer" for each peer nobody handed over; empty when the scene is whole.
std::vector<std::string> Missing(engine::Engine& engine, const ItemDefine& items);

}  // namespace game::ScenePeers
