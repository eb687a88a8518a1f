/*
 * Turns the level's lists of points into named scene objects under one group per kind, and records
 * them in SchoolScene for later builders. Patrol nodes come first and are linked once all of them
 * exist; the simple spots, machines, characters and props follow. Lists keep the level's order,
 * because other code pairs them with level data by index. Results are partly appended, so `scene`
 * should arrive with its node, machine, prop and group lists empty.
 */
#include "game/scenes/SchoolSpotBuilder.h"

#include <map>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderers.h"
#include "game/items/PartModel.h"
#include "game/run/PatrolNode.h"
#include "game/scenes/PropModels.h"
#include "game/scenes/SchoolLayers.h"

namespace game {

using engine::GameObject;
using engine::Transform;

namespace {

// `facing` is a turn about the vertical axis in degrees, so 180 turns the spot right round.
GameObject* Spot(const std::string& name, engine::Vector3 position, float facing, Transform& parent) {
    GameObject* object = engine::CreateGameObject(name, &parent);
    object->transform().SetPositionAndRotation(position, engine::Quaternion::Euler(0, facing, 0));
    return object;
}

Transform& Group(const char* name, Transform& root) {
    return engine::CreateGameObject(name, &root)->transform();
}

// Entry i of the result belongs to entry i of `spots`; PropsAndGroups relies on this to find a
// notebook's object by its index.
std::vector<Transform*> Spots(const std::vector<LevelSpot>& spots, const char* group, Transform& root) {
    Transform& parent = Group(group, root);
    std::vector<Transform*> out;
    for (const LevelSpot& s : spots) out.push_back(&Spot(s.id, s.position, s.facing, parent)->transform());
    return out;
}

void Machines(const LevelData& level, Transform& root, SchoolScene& scene) {
    Transform& group = Group("Machines", root);
    for (const LevelVendingMachine& m : level.machines.vendingMachines) {
        GameObject* machine = Spot(m.spot.id, m.spot.position, m.spot.facing, group);
        // The cabinet stands in everyone's way like a locker does.
        GameObject* body = engine::CreateGameObject("Body", &machine->transform());
        // Raised by half its height, so that the cabinet's bottom rests at the spot's own
        // position.
        body->transform().SetLocalPosition({0, LevelVendingMachine::kSize.y / 2, 0});
        // The body has its own object because the root's layer is needed for the hitbox that item
        // rays look for.
        body->SetLayer(SchoolLayers::kTallFurniture);
        body->AddComponent<engine::BoxCollider>(LevelVendingMachine::kSize)->SetStatic(true);
        auto* look = body->AddComponent<engine::MeshRenderer>();
        look->size = LevelVendingMachine::kSize;
        look->material = "metal";
        look->color = engine::Color(0.55f, 0.1f, 0.12f);
        scene.vendingMachines.push_back(&machine->transform());
    }
    const LevelMachines& m = level.machines;
    scene.payPhone = &Spot(m.payPhone.id, m.payPhone.position, m.payPhone.facing, group)->transform();
    scene.cassettePlayer =
        &Spot(m.cassettePlayer.id, m.cassettePlayer.position, m.cassettePlayer.facing, group)->transform();
    scene.emergencyButton =
        &Spot(m.emergencyButton.id, m.emergencyButton.position, m.emergencyButton.facing, group)->transform();
}

void Characters(const LevelData& level, Transform& root, SchoolScene& scene) {
    Transform& group = Group("Characters", root);
    for (const LevelCharacter& c : level.characters) {
        // A character's own position wins over its start node. Without one, the node's index is
        // used unchecked, so startNode must name a node of this level.
        engine::Vector3 at = c.hasPosition ? c.position : level.nodes[level.NodeIndex(c.startNode)].position;
        int index = static_cast<int>(c.name);
        // Characters the level does not list keep a null start, so readers of characterStarts must
        // allow for that. If a name is listed twice, the later entry is the one recorded.
        scene.characterStarts[index] =
            &Spot(std::string(kCharacterNames[index]), at, c.facing, group)->transform();
    }
}

void PropsAndGroups(const LevelData& level, Transform& root, SchoolScene& scene) {
    Transform& group = Group("Props", root);
    std::map<std::string, GameObject*, std::less<>> byId;
    for (const LevelProp& p : level.props) {
        GameObject* prop = Spot(p.spot.id, p.spot.position, p.spot.facing, group);
        AttachModel(*prop, PropModels::Of(p.kind));
        scene.props.push_back(prop);
        byId[p.spot.id] = prop;
    }
    // Notebook spots join the same lookup so that a random group can mix them with props. This
    // needs notebookSpots to be filled already. An id used by both a prop and a notebook would
    // resolve to the notebook.
    for (std::size_t i = 0; i < level.notebooks.size(); ++i)
        byId[level.notebooks[i].id] = &scene.notebookSpots[i]->gameObject();
    // The loader has checked that every id names a prop or a notebook spot.
    for (const LevelRandomGroup& g : level.randomGroups) {
        SchoolRandomGroup built{g.count, {}};
        // at() throws on an unknown id rather than adding a null entry as operator[] would.
        for (const std::string& id : g.objects) built.objects.push_back(byId.at(id));
        scene.randomGroups.push_back(std::move(built));
    }
}

}  // namespace

void SchoolSpotBuilder::Build(const LevelData& level, Transform& root, SchoolScene& scene) {
    Transform& nodes = Group("PatrolNodes", root);
    std::vector<PatrolNode*> graph;
    for (const LevelPatrolNode& node : level.nodes) {
        GameObject* object = Spot(node.id, node.position, 0, nodes);
        scene.patrolNodes.push_back(object);
        graph.push_back(object->AddComponent<PatrolNode>());
    }
    // Linking waits for a second pass because a node may name one that comes later: if node 0
    // lists 2, graph[2] exists only after the first loop. Each link goes one way, so a two-way
    // path must be listed on both nodes.
    for (std::size_t i = 0; i < level.nodes.size(); ++i)
        for (int n : level.nodes[i].neighbours) graph[i]->nearbyNode.emplace_back(graph[n]);

    scene.itemPlaceholders = Spots(level.itemPlaceholders, "ItemPlaceholders", root);
    scene.notebookSpots = Spots(level.notebooks, "Notebooks", root);
    scene.coinSpots = Spots(level.coins, "Coins", root);
    scene.exits = Spots(level.exits, "Exits", root);
    Machines(level, root, scene);
    Characters(level, root, scene);
    // Must come after the notebook spots are made, since the groups take their objects from
    // scene.notebookSpots.
    PropsAndGroups(level, root, scene);

    // The player faces -Z in the office, whatever the room looks like.
    scene.office = &Spot("Office", level.office.position, 180, root)->transform();
    scene.playerStart =
        &Spot("PlayerStart", level.playerStart.position, level.playerStart.facing, root)->transform();
}

}  // namespace game
