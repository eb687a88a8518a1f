#pragma once
// A run's inventory without the player: a published catalogue of the eight
// kinds, a fresh wallet in the test's data folder, the scene's shared sound
// player and a listener that counts the inventory's signals.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "game/foundation/DataManager.h"
#include "game/foundation/ItemIdentity.h"
#include "game/foundation/PlayerData.h"
#include "game/foundation/SignalHub.h"
#include "game/items/AnyItem.h"
#include "game/items/Inventory.h"
#include "game/items/ItemDefine.h"
#include "game/run/GameplayCore.h"
#include "game/world/GlobalSound.h"
#include "tests/support/TestEngine.h"

namespace testing_support {

class InventorySignals : public engine::Component {
  public:
    void Awake() override {
        game::SignalHub::OnItemCollectedUpdate.AddListener(this, &InventorySignals::ItemsChanged);
        game::SignalHub::OnCoinChanged.AddListener(this, &InventorySignals::CoinChanged);
    }
    void ItemsChanged() { ++itemUpdates; }
    void CoinChanged(int change) { coinChanges.push_back(change); }

    int itemUpdates = 0;
    std::vector<int> coinChanges;
};

class InventoryTest : public EngineTest {
  protected:
    InventoryTest() {
        game::PlayerData::Load();  // the data folder is empty: a fresh wallet
        for (const game::ItemKindName& kind : game::kItemKindNames) {
            auto item = std::make_shared<game::AnyItem>();
            item->itemName = std::string(kind.name);
            item->model = engine::Prefab{"look of " + item->itemName, nullptr};
            catalogue_.itemDefines.Add(kind.id, item);
        }
        catalogue_.itemDefines.Load();
        catalogue_.Init();
        game::GameplayCore::Clear();
        engine::GameObject* sounds = Make("GlobalSound");
        sounds->AddComponent<engine::AudioListener>();
        sound = sounds->AddComponent<game::GlobalSound>();
        sound->audioSource = sounds->AddComponent<engine::AudioSource>();
        sound->itemCollected = engine::AudioClip::Silence("item collected", 1);
        signals = Make("signals")->AddComponent<InventorySignals>();
        Step(0.016f);
    }

    // Pick-up sounds started since the last call.
    int PickUpSounds() {
        Step(0.016f);
        int playing = 0;
        for (const engine::AudioVoice& voice : engine::AudioSystem::Current().voices())
            if (voice.clip == sound->itemCollected) ++playing;
        sound->audioSource->Stop();
        return playing;
    }
    ~InventoryTest() override { game::ItemDefine::Unpublish(&catalogue_); }

    const game::Item& ItemOf(game::ItemIdentity id) const { return *catalogue_.GetItem(id); }
    std::filesystem::path SaveFile() const {
        return game::DataManager::PathOf(game::PlayerData::FILE_KEY, game::PlayerData::FOLDER_KEY);
    }
    // The wallet as the next launch of the game would find it.
    static game::PlayerDataModel WalletAfterRestart() {
        game::PlayerData::Load();
        return game::PlayerData::Data();
    }

    game::GlobalSound* sound;
    InventorySignals* signals;

  private:
    game::ItemDefine catalogue_;
};

}  // namespace testing_support
