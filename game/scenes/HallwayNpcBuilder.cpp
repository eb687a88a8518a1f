#include "game/scenes/HallwayNpcBuilder.h"

#include <algorithm>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Figure.h"
#include "engine/render/Renderers.h"
#include "game/scenes/SchoolCharacters.h"
#include "game/scenes/SchoolLayers.h"
#include "game/scenes/figures/CharacterFigures.h"

namespace game {

using engine::Vector3;

namespace {

void Part(engine::Transform& machine, const char* name, Vector3 size, Vector3 offset, const char* material,
          engine::Color colour) {
    auto* look = engine::CreateGameObject(name, &machine)->AddComponent<engine::MeshRenderer>();
    look->size = size;
    look->offset = offset;
    look->material = material;
    look->color = colour;
}

// A stand-on floor scrubber, as boxes so it keeps its shape from every side:
// its brush roller just short of where it holds whoever it sweeps up (two
// units ahead), its driver standing high on the platform at the back, so
// that he looks out over the machine at whoever it comes for.
void MachineLook(engine::Transform& machine) {
    const Vector3 body = HallwayNpcBuilder::kMachineSize;
    const float back = HallwayNpcBuilder::kMachineCentre.z - body.z / 2;
    const float front = HallwayNpcBuilder::kMachineCentre.z + body.z / 2;
    const engine::Color yellow{0.85f, 0.65f, 0.12f, 1}, dark{0.12f, 0.12f, 0.13f, 1};
    Part(machine, "Body", body, HallwayNpcBuilder::kMachineCentre, "metal", yellow);
    Part(machine, "Brush", {HallwayNpcBuilder::kBrushWidth, 0.45f, 0.5f}, {0, 0.25f, front + 0.25f}, "wood",
         {0.25f, 0.3f, 0.55f, 1});
    Part(machine, "Bumper", {body.x + 0.2f, 0.25f, body.z + 0.2f},
         {0, 0.12f, HallwayNpcBuilder::kMachineCentre.z}, "metal", dark);
    constexpr float kPlatform = 0.7f;
    Part(machine, "Platform", {1.4f, 0.15f, 0.8f}, {0, kPlatform - 0.08f, back - 0.4f}, "metal", dark);
    Part(machine, "Handlebar", {1.3f, 0.08f, 0.08f}, {0, body.y + 0.45f, back + 0.05f}, "metal", dark);
    Part(machine, "Beacon", {0.35f, 0.3f, 0.35f}, {1.6f, body.y + 0.45f, 0}, "glow", {1, 0.5f, 0.05f, 1});
    engine::GameObject* driver = engine::CreateGameObject("Driver", &machine);
    driver->transform().SetLocalPosition({0, kPlatform, back - 0.4f});
    // He rides; he never walks, so he stands idle whatever the machine does.
    driver->AddComponent<engine::FigureRenderer>()->model = CharacterFigures::Of(CharacterName::Sweeper);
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
    engine::GameObject* go = SchoolCharacters::Body(school, CharacterName::Sweeper, parent);
    // Doors feel it driving into them and swing open, as for anyone walking.
    go->AddComponent<engine::Rigidbody>();
    go->AddComponent<engine::BoxCollider>(kMachineSize)->SetCenter(kMachineCentre);
    MachineLook(go->transform());
    auto* sweeper = go->AddComponent<Sweeper>();
    if (const LevelCharacter* c = level.Character(CharacterName::Sweeper)) {
        sweeper->currentNode = SchoolCharacters::NodeOf(level, school, c->startNode);
        if (!c->lastNode.empty()) sweeper->lastNode = SchoolCharacters::NodeOf(level, school, c->lastNode);
    }
    return sweeper;
}

Bully* HallwayNpcBuilder::AddBully(const LevelData& level, const engine::AudioClipLibrary& clips,
                                   const SchoolScene& school, engine::Transform* parent) {
    engine::GameObject* go = SchoolCharacters::Body(school, CharacterName::Bully, parent);
    // What the player's item ray finds him by.
    go->AddComponent<engine::CapsuleCollider>(0.55f, 2.3f)->SetCenter({0, 1.15f, 0});
    CharacterFigures::Attach(*go, CharacterName::Bully);
    auto* bully = go->AddComponent<Bully>();
    bully->audioSource = SchoolCharacters::AddVoice(*go, 40);
    bully->audioSource->SetClip(clips.Get("bully_taunt"));

    float half = 0;
    if (const LevelCharacter* c = level.Character(CharacterName::Bully))
        for (const std::string& id : c->standNodes)
            if (PatrolNode* node = SchoolCharacters::NodeOf(level, school, id)) {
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
