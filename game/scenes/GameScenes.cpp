#include "game/scenes/GameScenes.h"

#include "engine/core/Log.h"
#include "game/run/GlobalData.h"
#include "game/services/ServiceManager.h"
#include "game/scenes/GameSceneAssembler.h"
#include "game/scenes/SchoolSceneBuilder.h"

namespace game {

namespace {
// Sends the first scene on to the game once everything in it has started.
class SceneHandOff : public engine::Component {
public:
    void Start() override {
        if (!engine::Engine::Instance().LoadSceneAsync(GameScenes::kGameScene))
            engine::Log::Error("The game scene could not be loaded");
    }
};
}  // namespace

void GameScenes::Register(engine::Engine& engine, std::shared_ptr<const GameContent> content) {
    engine.RegisterScene(kFirstScene, {"First", [content](engine::Scene&) {
                                           engine::Prefab globals{"GlobalData", [content](engine::GameObject& go) {
                                                                      // The services live on the same
                                                                      // object and survive loads with it.
                                                                      auto* services = go.AddComponent<ServiceManager>();
                                                                      auto* data = go.AddComponent<GlobalData>();
                                                                      data->serviceManager = services;
                                                                      data->gameDesign = content->design;
                                                                      data->uiDefine = content->uiDefine;
                                                                      data->itemDefine = content->items;
                                                                      GameSceneAssembler::SetLayerMasks(*data);
                                                                  }};
                                           engine::Instantiate(globals);
                                           engine::CreateGameObject("SceneHandOff")->AddComponent<SceneHandOff>();
                                       }});
    engine.RegisterScene(kGameScene, {"Game", [content](engine::Scene&) {
                                          SchoolScene school = SchoolSceneBuilder::Build(engine::Engine::Instance(),
                                                                                         *content->level);
                                          GameSceneAssembler::Assemble(*content, school);
                                      }});
}

}  // namespace game
