#pragma once
// The autoplay bot outside the run, as a player would go about it: in the
// main menu it looks into the store when it has an article to buy (taps the
// store, the article and Buy, then closes the store), taps the mode and then
// Start; it closes an interstitial once it has had a look at it; when the run
// has started it checks its inventory for what it bought; back in the menu
// after the run, it notes it and is done. Everything goes through taps on the
// screens it sees.
#include <string>

#include "app/headless/BotTouchScreen.h"
#include "app/headless/RunTimeline.h"
#include "engine/core/Engine.h"

namespace game {
class MainMenu;
}

namespace app {

struct BotMenuPlan {
    int mode = 0;              // 0 story, 1 endless
    std::string buy;           // an article's name (a kind such as "Soda", or "Expulsion"); empty: none
    bool stayInStore = false;  // stop in the open store (for a picture of it)
    bool useRadar = false;     // switch the radar on while it is free
};

class BotMenu {
  public:
    BotMenu(engine::Engine& engine, BotTouchScreen& screen, RunTimeline& timeline, BotMenuPlan plan);

    // Acts on what is on screen when it is not the run itself: an
    // advertisement or the menu. True when it had the screen this frame.
    bool Act();
    // Called while the run plays: once the HUD can be seen, notes (once)
    // whether the bought item is in the inventory.
    void LookAtInventory();
    bool inStore() const { return inStore_; }
    bool startTapped() const { return startTapped_; }

  private:
    bool CloseAdvertisement(float now);
    void PlayMenu(game::MainMenu& menu, float now);
    bool Shop(engine::ui::Widget& root);
    void TapWidget(engine::ui::Widget& widget, float now);
    void Note(const std::string& line) { timeline_.Note("bot: " + line); }

    engine::Engine& engine_;
    BotTouchScreen& screen_;
    RunTimeline& timeline_;
    BotMenuPlan plan_;
    bool shopped_ = false;
    bool inStore_ = false;
    bool startTapped_ = false;
    bool lockNoted_ = false;
    bool runSeen_ = false;
    bool inventoryChecked_ = false;
    std::string boughtItem_;
    float nextTapAt_ = 0;
    float adSeenSince_ = -1;
};

}  // namespace app
