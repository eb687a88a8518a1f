/*
 * Gathers the gaps of scene parts, then of catalogue items, in one PeerCheck, calling Begin before
 * each CheckPeers to name the owner.
 */
#include "game/scenes/ScenePeers.h"

#include "game/foundation/PeerCheck.h"

namespace game::ScenePeers {

std::vector<std::string> Missing(engine::Engine& engine, const ItemDefine& items) {
    PeerCheck check;
    for (const INeedsPeers* part : engine.FindObjectsOfType<INeedsPeers>(true)) {
        const auto* component = dynamic_cast<const engine::Component*>(part);
        check.Begin(component ? component->gameObject().name() : "a component");
        part->CheckPeers(check);
    }
    for (const auto& [id, item] : items.itemDefines) {
        // An item that doesn't implement INeedsPeers, or a null one, casts to null and is skipped.
        if (const auto* part = dynamic_cast<const INeedsPeers*>(item.get())) {
            check.Begin(item->itemName);
            part->CheckPeers(check);
        }
    }
    return check.missing();
}

}  // namespace game::ScenePeers
