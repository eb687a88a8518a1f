#pragma once
// Holder of the configuration: publishes the tuning, the HUD's looks and the
// item catalogue, carries the physics layer masks the game's queries use, and
// starts the services. It lives in the first scene and survives every load;
// a copy in a later scene removes itself and leaves the first in place.
//
// Set the fields before the component wakes: build it inside a Prefab, whose
// object is switched on only after the recipe ran.
#include <memory>

#include "engine/core/Component.h"
#include "game/items/ItemDefine.h"
#include "game/run/GameDesign.h"
#include "game/run/UIDefine.h"
#include "game/services/ServiceManager.h"

namespace game {

class GlobalData : public engine::Component {
  public:
    std::shared_ptr<const GameDesign> gameDesign;
    std::shared_ptr<const UIDefine> uiDefine;
    std::shared_ptr<ItemDefine> itemDefine;
    engine::Ref<ServiceManager> serviceManager;

    // What blocks the player's body (with doorLayer), the pin's wall test and
    // the panic run of the crafters.
    int obstacleLayer = 0;
    // The player's interaction ray for interactables.
    int interactLayer = 0;
    // Line of sight of the characters, and the alarm clock's throw.
    int npcVisionObstacleLayer = 0;
    int doorLayer = 0;
    // Whether a line leaves the hallway.
    int notTheHallLayer = 0;
    // Visibility of notebooks and lights.
    int blockSightLayer = 0;
    // The player's interaction ray for things an item can be used on.
    int itemInteractorLayer = 0;

    static GlobalData* Instance() { return instance_.Get(); }

    void Awake() override;
    void OnDestroy() override;

  private:
    static inline engine::Ref<GlobalData> instance_;
};

}  // namespace game
