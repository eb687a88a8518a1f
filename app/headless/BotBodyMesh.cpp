#include "app/headless/BotBodyMesh.h"

#include <cmath>

#include "engine/storage/DataFolder.h"
#include "game/scenes/LevelNavGeometry.h"

namespace app::BotBodyMesh {

std::unique_ptr<engine::NavMesh> Load(const game::GameContent& content, std::string& error) {
    if (!content.level || !content.design) {
        error = "no school to walk";
        return nullptr;
    }
    engine::NavSettings settings;
    // A doorway is 2.4 wide: the body clears both jambs by a unit only on its
    // middle line, and the bake (which works in whole cells and widens walls
    // by a cell) would shut it at the full unit. A cell less keeps every
    // doorway open and still shuts the lanes between desks.
    const float cells = std::ceil(content.design->ObstacleDistance / settings.cellSize - 1e-3f) - 1;
    settings.agentRadius = std::max(settings.agentRadius, cells * settings.cellSize);
    engine::NavMeshLoadResult load = engine::NavMesh::LoadOrBake(
        game::LevelNavGeometry::From(*content.level), settings, engine::DataFolder::Path() / "cache" / "bot");
    if (!load.mesh) error = load.error;
    return std::move(load.mesh);
}

}  // namespace app::BotBodyMesh
