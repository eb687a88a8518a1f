#pragma once
// The bot held by a classmate, playing it as a player would. Caught by
// Playtime it jumps through her rope game with the HUD's jump button, one
// jump as the last one lands. Pinned to a wall by FirstPrize it cuts itself
// free with scissors when it carries some (a tap on their slot, then on the
// interact button) and waits the push out otherwise. It writes what it does
// into the run's timeline.
#include <string>

#include "app/headless/BotTouchScreen.h"
#include "app/headless/RunTimeline.h"

namespace app {

class BotHeld {
  public:
    BotHeld(BotTouchScreen& screen, RunTimeline& timeline) : screen_(screen), timeline_(timeline) {}

    // Whether the player is held this frame; the bot then does nothing else.
    // `now` is real time.
    bool Play(float now);

  private:
    void JumpRope(float now);
    void GetFree(float now);
    void Note(const char* line) { timeline_.Note(std::string("bot: ") + line); }

    BotTouchScreen& screen_;
    RunTimeline& timeline_;
    float nextTapAt_ = 0;
    bool inRopeGame_ = false;
    bool pinned_ = false;
};

}  // namespace app
