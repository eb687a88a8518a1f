/*
 * Answers the browser test with JSON text built from the live engine: one call describes the
 * screens, the player and the notebooks, the other gives a walking route. Both take the player's
 * place from the camera's target, so before a camera controller exists the first reports a null
 * player and the second an empty route. Positions on the ground are given as x and z, and height
 * is left out.
 */
#include "app/web/PageProbe.h"

#include <nlohmann/json.hpp>

#include "app/shared/ScreenEntries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSystem.h"
#include "game/player/CameraController.h"
#include "game/quiz/NoteBook.h"

namespace app {

namespace {
// The view's pivot stands on the player's feet and carries the yaw.
const engine::Transform* PlayerPivot() {
    const game::CameraController* camera = game::CameraController::Instance();
    return camera ? camera->target() : nullptr;
}
}  // namespace

std::string PageProbe(engine::Engine& eng, int height) {
    // Starts as an array so that no entries gives [] and not null.
    nlohmann::json boxes = nlohmann::json::array();
    for (const ScreenEntry& e : ScreenEntries(eng, height))
        boxes.push_back({{"kind", e.kind == ScreenEntry::Kind::Panel ? "panel" : "text"},
                         {"name", e.name},
                         {"x", e.box.x},
                         {"y", e.box.y},
                         {"width", e.box.width},
                         {"height", e.box.height}});
    // Stays JSON null unless a pivot is found.
    nlohmann::json player = nullptr;
    if (const engine::Transform* pivot = PlayerPivot()) {
        const engine::Vector3 at = pivot->position(), facing = pivot->forward();
        player = {{"x", at.x}, {"z", at.z}, {"forwardX", facing.x}, {"forwardZ", facing.z}};
    }
    nlohmann::json notebooks = nlohmann::json::array();
    for (const game::NoteBook* notebook : eng.FindObjectsOfType<game::NoteBook>()) {
        // Notebooks that are switched off are not reported.
        if (!notebook->isActiveAndEnabled()) continue;
        const engine::Vector3 at = notebook->transform().position();
        notebooks.push_back({{"name", notebook->gameObject().name()}, {"x", at.x}, {"z", at.z}});
    }
    // dump() throws on strings that are not valid UTF-8, so names and drawn text must be.
    return nlohmann::json{{"boxes", boxes}, {"player", player}, {"notebooks", notebooks}}.dump();
}

std::string PageRoute(engine::Engine& eng, float x, float z) {
    nlohmann::json route = nlohmann::json::array();
    const engine::Transform* pivot = PlayerPivot();
    const engine::NavSystem* nav = eng.GetSystem<engine::NavSystem>();
    engine::NavMesh* mesh = nav ? nav->mesh() : nullptr;
    if (!pivot || !mesh) return route.dump();
    const engine::Vector3 from = pivot->position();
    // The caller gives no height, so the goal is put at the player's own.
    const engine::NavPath path = mesh->FindPath(from, engine::Vector3(x, from.y, z));
    // A pair of numbers becomes a JSON array, [x, z]; a failed path adds nothing and leaves [].
    if (path.ok())
        for (const engine::Vector3& point : path.waypoints) route.push_back({point.x, point.z});
    return route.dump();
}

}  // namespace app
