#pragma once
// One frame of the game, run the same way by the desktop window and by both
// headless loops, so a key the desktop answers is answered headless too:
// 1. a new frame of input: the last frame's presses and typed text are over
// 2. the frame's events: the device's own (the window's, the bot's taps),
//    then the tape's. A replay drops the device's events and hands in the
//    recorded ones with the recorded frame time and screen size; a recording
//    notes the frame's time and size.
// 3. the app's keys (`AppKeys`) on the frame's screen
// 4. the tick: the screens sized to the frame, then `Engine::Tick`
// 5. the draw, where the loop draws
#include <functional>

#include "app/platform/FrameScreen.h"
#include "app/shared/AppKeys.h"
#include "app/shared/InputTape.h"
#include "engine/core/Engine.h"

namespace app {

class GameFrame {
  public:
    // What a loop adds to the frame.
    struct Steps {
        // Hands the device's events to `feed`; none, while a replay plays,
        // drops them. False once the device is gone (the window closed): the
        // frame ends there, unticked. Empty: no device.
        std::function<bool(engine::InputFeed* feed)> events;
        // Draws the ticked frame. Empty: nothing is drawn.
        std::function<void()> draw;
    };

    GameFrame(engine::Engine& engine, InputTape& tape, FrameScreen& screen, Steps steps);
    // One frame of `realSeconds` (a replay plays its recorded time instead).
    // False once the device is gone.
    bool Run(float realSeconds);
    const AppKeys& keys() const { return keys_; }

  private:
    engine::Engine& engine_;
    InputTape& tape_;
    FrameScreen& screen_;
    Steps steps_;
    AppKeys keys_;
};

}  // namespace app
