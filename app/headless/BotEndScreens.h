#pragma once
// The bot at the end of a run: it takes in the jump scare and what the lose
// or win panel says, as a player reading the screen would, and notes it in
// the run's timeline. Offered a revive, it takes it (a rewarded
// advertisement) once the panel is up and it has had a moment to read it.
#include "app/headless/BotTouchScreen.h"
#include "app/headless/RunTimeline.h"

namespace app {

class BotEndScreens {
  public:
    BotEndScreens(BotTouchScreen& screen, RunTimeline& timeline) : screen_(screen), timeline_(timeline) {}

    // Once a frame while the run is lost or won.
    void Watch();
    // Back in play: the next loss is read afresh.
    void Reset();

  private:
    void WatchLoss();
    void WatchWin();
    void Note(const std::string& line) { timeline_.Note("bot: " + line); }

    BotTouchScreen& screen_;
    RunTimeline& timeline_;
    bool sawScare_ = false;
    bool readLosePanel_ = false;
    bool readWinPanel_ = false;
    bool tappedRevive_ = false;
    float reviveAt_ = -1;
};

}  // namespace app
