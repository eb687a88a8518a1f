#include "game/scenes/GameSceneAssembler.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderers.h"
#include "game/run/GameplayCore.h"
#include "game/scenes/SchoolLayers.h"

namespace game {

void GameSceneAssembler::SetLayerMasks(GlobalData& data) {
    using namespace SchoolLayers;
    data.obstacleLayer = static_cast<int>(kObstacleMask);
    data.interactLayer = static_cast<int>(kInteractMask);
    data.npcVisionObstacleLayer = static_cast<int>(kNpcVisionObstacleMask);
    data.doorLayer = static_cast<int>(kDoorMask);
    data.notTheHallLayer = static_cast<int>(kNotTheHallMask);
    data.blockSightLayer = static_cast<int>(kBlockSightMask);
    data.itemInteractorLayer = static_cast<int>(kItemInteractorMask);
}

namespace {

void AddRunCore(SchoolScene& school) {
    engine::Prefab core{"GameplayCore", [&school](engine::GameObject& go) {
                            auto* run = go.AddComponent<GameplayCore>();
                            for (engine::Transform* spot : school.itemPlaceholders)
                                run->itemPlaceholder.emplace_back(&spot->gameObject());
                            for (const SchoolRandomGroup& group : school.randomGroups) {
                                std::vector<GameplayCore::ObjectRef> objects(group.objects.begin(), group.objects.end());
                                run->randomActiveObject.emplace_back(group.count, std::move(objects));
                            }
                        }};
    engine::Instantiate(core);
}

void AddView(SchoolScene& school) {
    engine::GameObject* view = engine::CreateGameObject("View");
    if (school.playerStart) {
        view->transform().SetPosition(school.playerStart->position() + engine::Vector3(0, 1.6f, 0));
        view->transform().SetRotation(school.playerStart->rotation());
    }
    view->AddComponent<engine::Camera>();
}

}  // namespace

void GameSceneAssembler::Assemble(const GameContent& content, SchoolScene& school) {
    (void)content;
    AddRunCore(school);
    AddView(school);
}

}  // namespace game
