#pragma once
// The bot's use of the radar, which shows where the head teacher is while it
// runs (BotAwareness reads its dot). Asked to (--use-radar), it switches it
// on while the run's first minute makes it free. While he hunts it buys it
// with the wallet's coins whenever the HUD's coin count covers the price the
// panel shows (a price shown in red is more than the wallet holds).
#include <string>

#include "app/headless/BotTouchScreen.h"
#include "app/headless/RunTimeline.h"

namespace app {

class BotRadar {
  public:
    BotRadar(BotTouchScreen& screen, RunTimeline& timeline, bool takeTheFreeOne)
        : screen_(screen), timeline_(timeline), freeWanted_(takeTheFreeOne) {}
    // One frame; `hunted`: the head teacher hunts the player.
    void Act(bool hunted);

  private:
    // The price as the panel shows it; nothing when the label cannot be read.
    static int PriceShown(const std::string& label, bool& tooDear);

    BotTouchScreen& screen_;
    RunTimeline& timeline_;
    bool freeWanted_;
    // The last price the panel showed: the panel is asked again only once
    // the wallet holds that much.
    int price_ = 0;
    float nextTapAt_ = 0;
};

}  // namespace app
