/*
 * Publishes the configuration when the first instance wakes and withdraws it when that instance is
 * destroyed. A duplicate destroys itself before it has published anything.
 */
#include "game/run/GlobalData.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/run/UserConfig.h"

namespace game {

void GlobalData::Awake() {
    if (GlobalData* first = Instance(); first && first != this) {
        engine::Destroy(&gameObject());
        return;
    }
    engine::Engine::Instance().DontDestroyOnLoad(gameObject());
    instance_ = this;
    GameDesign::Publish(gameDesign.get());
    UIDefine::Publish(uiDefine.get());
    if (itemDefine) itemDefine->Init();
    UserConfig::Load();
    if (ServiceManager* services = serviceManager.Get())
        services->Init();
    else
        engine::Log::Warning("GlobalData: no service manager; advertisements and analytics stay off");
}

void GlobalData::OnDestroy() {
    // A duplicate's destruction arrives here too; without this test it would withdraw the tuning
    // that the first instance still provides.
    if (instance_.Raw() != this) return;
    GameDesign::Publish(nullptr);
    UIDefine::Publish(nullptr);
    ItemDefine::Unpublish(itemDefine.get());
    instance_.Reset();
}

}  // namespace game
