#pragma once
// The main menu as scene 0 builds it, over a published catalogue of the eight
// kinds (item "<kind>" priced 10 coins per kind in catalogue order: Coin 10,
// Scissors 20, Soda 30 ...), a leaderboard with one top row per mode, a fresh
// wallet and simulated ad and analytics services. The leaderboard's network
// check answers from loopback. Presses go through the engine's canvas stack.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/Prefs.h"
#include "game/content/LeaderBoardFile.h"
#include "game/foundation/Commons.h"
#include "game/foundation/PlayerData.h"
#include "game/items/AnyItem.h"
#include "game/items/ItemDefine.h"
#include "game/menu/MainMenu.h"
#include "game/menu/MenuBuilder.h"
#include "game/menu/MenuPaths.h"
#include "game/run/GameplayCore.h"
#include "game/widgets/ScreenCanvas.h"
#include "tests/game/services/ServicesTestBed.h"

namespace testing_support {

class MenuTest : public ServicesTestBed {
  protected:
    MenuTest() {
        game::PlayerData::Load();
        int price = 10;
        for (const game::ItemKindName& kind : game::kItemKindNames) {
            auto item = std::make_shared<game::AnyItem>();
            item->itemName = std::string(kind.name);
            item->itemDesscription = "all about " + item->itemName;
            item->icon = "icon " + item->itemName;
            item->price = price;
            price += 10;
            catalogue_.itemDefines.Add(kind.id, item);
        }
        catalogue_.itemDefines.Load();
        catalogue_.Init();
        auto board = game::LeaderBoardFile::Parse(kLeaderBoard);
        EXPECT_TRUE(board.ok()) << board.error().message;
        if (board.ok()) leaderboard_ = board.value();
        prefs().SetString(game::Commons::kReachabilityAddressKey, "127.0.0.1");
        game::GameplayCore::GameMode = 0;
    }
    ~MenuTest() override {
        game::GameplayCore::GameMode = 0;
        game::ItemDefine::Unpublish(&catalogue_);
    }

    // Builds the menu as it stands in the preferences and the wallet now.
    void Open() {
        menu = &game::MenuBuilder::Build(catalogue_, leaderboard_);
        Step(1.f / 60);
    }
    engine::ui::Canvas& canvas() { return menu->gameObject().GetComponent<game::ScreenCanvas>()->canvas(); }
    template <class T = engine::ui::Widget>
    T* Find(const std::string& path) {
        return canvas().root().Find<T>(path);
    }
    bool Shown(const std::string& path) {
        engine::ui::Widget* w = Find(path);
        return w && w->activeInHierarchy();
    }
    void Tap(const std::string& path) {
        engine::ui::Widget* w = Find(path);
        ASSERT_NE(w, nullptr) << path;
        canvas().UpdateLayout();
        const engine::Vector2 at = w->ScreenRect().center();
        eng().canvases().PointerDown(at, 0);
        eng().canvases().PointerUp(at, 0);
    }
    std::string Text(const std::string& path) { return Find<engine::ui::Label>(path)->text(); }
    std::string Article(const std::string& name) {
        return std::string(game::MenuPaths::kArticles) + "/" + name;
    }
    float Alpha(const std::string& path) {
        const engine::ui::Widget* w = Find(path);
        return w->canvasGroup() ? w->canvasGroup()->alpha() : 1;
    }
    bool Usable(const std::string& path) { return Find<engine::ui::Button>(path)->IsInteractable(); }
    void SetCoins(int coins) { game::PlayerData::Data().coin = coins; }
    engine::Prefs& prefs() { return eng().prefs(); }

    game::MainMenu* menu = nullptr;

  private:
    static constexpr const char* kLeaderBoard = R"({
      "story": {"estimateTime": 100, "rankBounds": [10, 1000, 500],
                "top": [{"name": "Ann", "score": -1, "time": 65}]},
      "endless": {"estimateTime": 100, "rankBounds": [1, 1000, 500],
                  "top": [{"name": "Cy", "score": 40, "time": 3725}]}
    })";

    game::ItemDefine catalogue_;
    game::LeaderBoardContent leaderboard_;
};

}  // namespace testing_support
