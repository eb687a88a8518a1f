#pragma once
// What SchoolSceneBuilder put into the game scene, for the parts of the game
// that attach behaviour to it. Everything is also findable by name under the
// "School" root: "PatrolNodes/n012", "Doors/door_office_s", "Notebooks/<id>",
// "ItemPlaceholders/<id>", "Coins/<id>", "Exits/<id>", "Machines/<id>",
// "Characters/<name>", "Props/<id>", "Office", "PlayerStart".
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/content/LevelData.h"

namespace game {

// A door as built: its root at the middle of the threshold facing into the
// room, carrying the trigger that opens the door for whoever walks in. The
// Door component (and the LockedDoor on the office) is still to come on `root`.
struct SchoolDoor {
    const LevelDoor* data = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* hitbox = nullptr;        // blocks the doorway while closed
    std::vector<engine::Transform*> leaves;      // pivots on the hinges, in data->leaves order
    engine::GameObject* detentionBar = nullptr;  // the office door's bar; its collider starts disabled
};

struct SchoolRandomGroup {
    int count = 0;
    std::vector<engine::GameObject*> objects;
};

struct SchoolScene {
    engine::GameObject* root = nullptr;
    // Index-aligned with LevelData::nodes; each carries its PatrolNode, linked.
    std::vector<engine::GameObject*> patrolNodes;
    std::vector<SchoolDoor> doors;
    std::vector<engine::Transform*> itemPlaceholders;
    std::vector<engine::Transform*> notebookSpots;
    std::vector<engine::Transform*> coinSpots;
    std::vector<engine::Transform*> exits;
    std::vector<engine::GameObject*> props;
    std::vector<engine::Transform*> vendingMachines;  // aligned with LevelData::machines.vendingMachines
    engine::Transform* payPhone = nullptr;
    engine::Transform* cassettePlayer = nullptr;
    engine::Transform* emergencyButton = nullptr;
    // Where each character begins, indexed by CharacterName.
    std::array<engine::Transform*, kCharacterNames.size()> characterStarts{};
    engine::Transform* office = nullptr;  // the detention spot
    engine::Transform* playerStart = nullptr;
    std::vector<engine::GameObject*> lights;
    std::vector<SchoolRandomGroup> randomGroups;
    bool hasNavMesh = false;
};

}  // namespace game
