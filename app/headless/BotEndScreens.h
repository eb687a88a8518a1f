#pragma once
// The bot at the end of a run: it takes in the jump scare and what the lose
// or win panel says, as a player reading the screen would, and notes it in
// the run's timeline. Offered a revive, it takes it (a rewarded
// advertisement) once the panel is up and it has had a moment to read it.
// When the run is over for good (won, lost after a revive, or a revive that
// no advertisement came for), it leaves for the main menu.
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
    // Taps the button at `path` once it can, after the panel has been read.
    void LeaveBy(const char* path, float now);
    void Note(const std::string& line) { timeline_.Note("bot: " + line); }

    BotTouchScreen& screen_;
    RunTimeline& timeline_;
    bool sawScare_ = false;
    bool readLosePanel_ = false;
    bool readWinPanel_ = false;
    bool tappedRevive_ = false;
    bool tappedGiveUp_ = false;
    bool leftForMenu_ = false;
    float reviveAt_ = -1;
    float leaveAt_ = -1;
};

}  // namespace app
