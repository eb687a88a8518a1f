#pragma once
// The game scene's HUD over a published catalogue of the eight kinds (icons
// "icon <kind>", short descriptions "about <kind>", a use sound for the soda
// only), a fresh wallet, the shared sound player and simulated ad and
// analytics services. Presses go through the engine's canvas stack, the way
// the app hands a finger to the screens.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/foundation/PlayerData.h"
#include "game/hud/HudBuilder.h"
#include "game/hud/HudScreenBuilder.h"
#include "game/items/AnyItem.h"
#include "game/items/Inventory.h"
#include "game/items/ItemDefine.h"
#include "game/run/GameplayCore.h"
#include "game/run/UIDefine.h"
#include "game/world/GlobalSound.h"
#include "tests/game/services/ServicesTestBed.h"

namespace testing_support {

class HudTest : public ServicesTestBed {
  protected:
    // The scene opens behind the fade layer, which catches presses.
    static constexpr float kPastOpeningFade = 0.6f;

    HudTest() {
        game::PlayerData::Load();
        for (const game::ItemKindName& kind : game::kItemKindNames) {
            auto item = std::make_shared<game::AnyItem>();
            item->itemName = std::string(kind.name);
            item->icon = "icon " + item->itemName;
            item->itemShortDesscription = "about " + item->itemName;
            if (kind.id == game::ItemIdentity::Soda) item->interactSound = "soda sound";
            catalogue_.itemDefines.Add(kind.id, item);
        }
        catalogue_.itemDefines.Load();
        catalogue_.Init();
        game::GameplayCore::GameMode = 0;
        game::GameplayCore::Clear();

        engine::GameObject* sounds = Make("GlobalSound");
        sound = sounds->AddComponent<game::GlobalSound>();
        sound->audioSource = sounds->AddComponent<engine::AudioSource>();
        auto clips = std::make_shared<engine::AudioClipLibrary>();
        clips->Add(engine::AudioClip::Silence("soda sound", 1));
        hud = game::HudBuilder::Build(clips);
        Run(kPastOpeningFade);
    }
    ~HudTest() override {
        game::GameplayCore::GameMode = 0;
        game::GameplayCore::Clear();
        game::ItemDefine::Unpublish(&catalogue_);
    }

    const game::Item& ItemOf(game::ItemIdentity id) const { return *catalogue_.GetItem(id); }
    void Loot(game::ItemIdentity id) { ASSERT_TRUE(game::Inventory::LootItem(ItemOf(id), sound)); }

    template <class T = engine::ui::Widget>
    T* Find(const std::string& path) {
        return hud->canvas().root().Find<T>(path);
    }
    // The slot shown at `index` from the left.
    game::ItemSlot* SlotOnScreen(size_t index) {
        return dynamic_cast<game::ItemSlot*>(Find(game::HudPaths::kSlots)->GetChild(index));
    }
    engine::Vector2 CentreOf(const engine::ui::Widget& widget) { return widget.ScreenRect().center(); }
    // A finger down and up on the widget's centre, as laid out for the last
    // drawn frame.
    void Tap(const engine::ui::Widget& widget) {
        hud->canvas().UpdateLayout();
        const engine::Vector2 at = CentreOf(widget);
        eng().canvases().PointerDown(at, 0);
        eng().canvases().PointerUp(at, 0);
    }
    void Tap(const std::string& path) { Tap(*Find(path)); }
    std::string Text(const std::string& path) { return Find<engine::ui::Label>(path)->text(); }
    bool Shown(const std::string& path) { return Find(path)->activeInHierarchy(); }
    std::string InteractIcon() { return hud->interaction().imgInteractIcon->sprite().name; }
    bool InteractEnabled() { return hud->interaction().btnInteract->IsInteractable(); }

    game::UIManager* hud;
    game::GlobalSound* sound;

  private:
    game::ItemDefine catalogue_;
};

}  // namespace testing_support
