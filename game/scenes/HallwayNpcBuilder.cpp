#include "game/scenes/HallwayNpcBuilder.h"

#include <algorithm>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderers.h"
#include "game/scenes/SchoolLayers.h"

namespace game {

using engine::Vector3;

namespace {

PatrolNode* NodeOf(const LevelData& level, const SchoolScene& school, const std::string& id) {
    const int index = level.NodeIndex(id);
    return index < 0 ? nullptr
                     : school.patrolNodes[static_cast<std::size_t>(index)]->GetComponent<PatrolNode>();
}

engine::GameObject* Body(const SchoolScene& school, CharacterName name, engine::Transform* parent) {
    engine::GameObject* go =
        engine::CreateGameObject(std::string(kCharacterNames[static_cast<std::size_t>(name)]), parent);
    go->SetLayer(SchoolLayers::kCharacter);
    if (engine::Transform* start = school.characterStarts[static_cast<std::size_t>(name)])
        go->transform().SetPositionAndRotation(start->position(), start->rotation());
    return go;
}

void Part(engine::Transform& machine, const char* name, Vector3 size, Vector3 offset, const char* material,
          engine::Color colour) {
    auto* look = engine::CreateGameObject(name, &machine)->AddComponent<engine::MeshRenderer>();
    look->size = size;
    look->offset = offset;
    look->material = material;
    look->color = colour;
}

// A ride-on floor scrubber, its brush roller in front: boxes, so it keeps its
// shape from every side, with its driver sitting on top.
void MachineLook(engine::Transform& machine) {
    const Vector3 body = HallwayNpcBuilder::kMachineSize;
    const engine::Color yellow{0.85f, 0.65f, 0.12f, 1}, dark{0.12f, 0.12f, 0.13f, 1};
    Part(machine, "Body", body, {0, body.y / 2 + 0.15f, 0}, "metal", yellow);
    Part(machine, "Brush", {HallwayNpcBuilder::kBrushWidth, 0.45f, 0.5f}, {0, 0.25f, body.z / 2 + 0.25f},
         "wood", {0.25f, 0.3f, 0.55f, 1});
    Part(machine, "Bumper", {body.x + 0.2f, 0.25f, body.z + 0.2f}, {0, 0.12f, 0}, "metal", dark);
    Part(machine, "Seat", {1.2f, 0.7f, 0.8f}, {0, body.y + 0.5f, -0.5f}, "metal", dark);
    Part(machine, "Beacon", {0.35f, 0.3f, 0.35f}, {1.6f, body.y + 0.3f, 0.8f}, "glow", {1, 0.5f, 0.05f, 1});
    engine::GameObject* driver = engine::CreateGameObject("Driver", &machine);
    driver->transform().SetLocalPosition({0, body.y + 0.15f, -0.3f});
    auto* sprite = driver->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = "sweeper";
    sprite->size = {1.3f, 1.9f};
}

// How far the walls are from `at` to each side of the way `along`: the
// larger of the two, so that a box that wide each way meets both.
float HalfWidthAt(Vector3 at, Vector3 along) {
    const Vector3 across = Vector3::Cross(Vector3::up(), along).Normalized();
    const Vector3 chest = at + Vector3(0, 1, 0);
    float half = 0;
    for (const Vector3 side : {across, -across}) {
        engine::RaycastHit hit;
        const bool wall = engine::Physics::Raycast(chest, side, hit, HallwayNpcBuilder::kMaxHalfWidth,
                                                   static_cast<int>(SchoolLayers::Bit(SchoolLayers::kWall)));
        half = std::max(half, wall ? hit.distance : HallwayNpcBuilder::kMaxHalfWidth);
    }
    return half;
}

}  // namespace

Sweeper* HallwayNpcBuilder::AddSweeper(const LevelData& level, const SchoolScene& school,
                                       engine::Transform* parent) {
    engine::GameObject* go = Body(school, CharacterName::Sweeper, parent);
    // Doors feel it driving into them and swing open, as for anyone walking.
    go->AddComponent<engine::Rigidbody>();
    go->AddComponent<engine::BoxCollider>(kMachineSize)->SetCenter({0, kMachineSize.y / 2, 0});
    MachineLook(go->transform());
    auto* sweeper = go->AddComponent<Sweeper>();
    if (const LevelCharacter* c = level.Character(CharacterName::Sweeper)) {
        sweeper->currentNode = NodeOf(level, school, c->startNode);
        if (!c->lastNode.empty()) sweeper->lastNode = NodeOf(level, school, c->lastNode);
    }
    return sweeper;
}

Bully* HallwayNpcBuilder::AddBully(const LevelData& level, const engine::AudioClipLibrary& clips,
                                   const SchoolScene& school, engine::Transform* parent) {
    engine::GameObject* go = Body(school, CharacterName::Bully, parent);
    // What the player's item ray finds him by.
    go->AddComponent<engine::CapsuleCollider>(0.55f, 2.3f)->SetCenter({0, 1.15f, 0});
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = "bully";
    sprite->size = {1.7f, 2.5f};
    auto* bully = go->AddComponent<Bully>();
    auto* voice = go->AddComponent<engine::AudioSource>();
    voice->SetClip(clips.Get("bully_taunt"));
    voice->SetSpatialBlend(1);
    voice->SetMaxDistance(40);
    bully->audioSource = voice;

    float half = 0;
    if (const LevelCharacter* c = level.Character(CharacterName::Bully))
        for (const std::string& id : c->standNodes)
            if (PatrolNode* node = NodeOf(level, school, id)) {
                bully->patrolNodes.emplace_back(node);
                half = std::max(half, HalfWidthAt(node->Position(), Bully::FacingOn(*node)));
            }

    // Across the hallway where he stands; it blocks the player's body
    // like furniture, and sight not at all.
    engine::GameObject* block = engine::CreateGameObject("Obstacle", &go->transform());
    block->SetLayer(SchoolLayers::kFurniture);
    block->AddComponent<engine::BoxCollider>(Vector3(2 * half, kBlockHeight, kBlockDepth))
        ->SetCenter({0, kBlockHeight / 2, 0});
    bully->obstacle = block;
    return bully;
}

}  // namespace game
