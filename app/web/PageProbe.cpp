#include "app/web/PageProbe.h"

#include <nlohmann/json.hpp>

#include "app/shared/ScreenEntries.h"
#include "engine/core/Transform.h"
#include "game/player/CameraController.h"

namespace app {

std::string PageProbe(engine::Engine& eng, int height) {
    nlohmann::json boxes = nlohmann::json::array();
    for (const ScreenEntry& e : ScreenEntries(eng, height))
        boxes.push_back({{"kind", e.kind == ScreenEntry::Kind::Panel ? "panel" : "text"},
                         {"name", e.name},
                         {"x", e.box.x},
                         {"y", e.box.y},
                         {"width", e.box.width},
                         {"height", e.box.height}});
    nlohmann::json player = nullptr;
    // The view's pivot stands on the player's feet and carries the yaw.
    const game::CameraController* camera = game::CameraController::Instance();
    if (const engine::Transform* pivot = camera ? camera->target() : nullptr) {
        const engine::Vector3 at = pivot->position(), facing = pivot->forward();
        player = {{"x", at.x}, {"z", at.z}, {"forwardX", facing.x}, {"forwardZ", facing.z}};
    }
    return nlohmann::json{{"boxes", boxes}, {"player", player}}.dump();
}

}  // namespace app
