#pragma once
// Puts the main menu into scene 0: the menu's object with its canvas and the
// MainMenu, the store's articles (every item of the catalogue in catalogue
// order, then the expulsion), the start popup with its mode label, the
// settings window, the rename panel, the leaderboard, the coin balances and
// the lock over the endless mode. The layout is described in
// MenuScreenBuilder and StoreScreenBuilder; the paths in MenuPaths.
#include "game/items/ItemDefine.h"
#include "game/menu/LeaderBoardContent.h"
#include "game/menu/MainMenu.h"

namespace game {

class MenuBuilder {
  public:
    // The article selected whenever the menu opens.
    static constexpr const char* kDefaultArticle = "Scissors";
    // Analytics events of the windows opened from the menu's button row.
    static constexpr const char* kStoreOpenedEvent = "store_opened";
    static constexpr const char* kLeaderboardOpenedEvent = "leaderboard_opened";
    static constexpr const char* kSettingsOpenedEvent = "settings_opened";
    static constexpr const char* kExpulsionDescription =
        "Send one of your classmates home for the day: the next run starts with one character fewer.";

    static MainMenu& Build(const ItemDefine& items, const LeaderBoardContent& leaderboard);
};

}  // namespace game
