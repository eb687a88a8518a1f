#pragma once
// The bot's use of the radar: while the run's first minute makes it free, it
// taps the radar button and then the free choice, once per run.
#include "app/headless/BotTouchScreen.h"
#include "app/headless/RunTimeline.h"

namespace app {

class BotRadar {
  public:
    BotRadar(BotTouchScreen& screen, RunTimeline& timeline) : screen_(screen), timeline_(timeline) {}
    void Act();

  private:
    BotTouchScreen& screen_;
    RunTimeline& timeline_;
    bool done_ = false;
    float nextTapAt_ = 0;
};

}  // namespace app
