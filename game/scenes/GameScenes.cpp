/*
 * Registers the two scenes as recipes that the engine runs when it loads them. The menu recipe
 * creates the object with the global data and the services, then the menu itself; the game recipe
 * builds the school and lays the behaviour over it. Both draw on the same loaded content, so no
 * file is read again through it when a scene changes.
 */
#include "game/scenes/GameScenes.h"

#include "game/menu/MenuBuilder.h"
#include "game/run/GlobalData.h"
#include "game/scenes/GameSceneAssembler.h"
#include "game/scenes/SchoolSceneBuilder.h"
#include "game/services/ServiceManager.h"

namespace game {

void GameScenes::Register(engine::Engine& engine, std::shared_ptr<const GameContent> content) {
    // Each recipe holds its own share of the content, so the bundle stays alive after this call
    // returns and for as long as the scenes are registered.
    engine.RegisterScene(kMenuScene, {"Menu", [content](engine::Scene&) {
                                          engine::Prefab globals{
                                              "GlobalData", [content](engine::GameObject& go) {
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
                                          // The global object is created before the menu is built,
                                          // so the shared data is filled in by then.
                                          engine::Instantiate(globals);
                                          MenuBuilder::Build(*content->items, *content->leaderboard);
                                      }});
    engine.RegisterScene(kGameScene, {"Game", [content](engine::Scene&) {
                                          // The school description is a local that ends with this
                                          // recipe, so assembling must not leave behind references
                                          // to it.
                                          SchoolScene school = SchoolSceneBuilder::Build(
                                              engine::Engine::Instance(), *content->level);
                                          GameSceneAssembler::Assemble(*content, school);
                                      }});
}

}  // namespace game
