#pragma once
// The keys the app answers itself, beside those the game's components read
// (Escape, E, R, the walking keys): M captures the mouse for looking, and
// typed text is asked of the window while a text field or the think pad
// wants it. They act on the frame's screen, which is no window headless, so
// every run reads the keys the same way. (F11 is the window's alone: it
// switches fullscreen on the key's own event, and the recorded screen size
// carries its effect into a replay.)
#include "app/platform/FrameScreen.h"
#include "engine/core/Engine.h"

namespace app {

class AppKeys {
  public:
    // Once a frame, after its events are in and before the tick. Without
    // `mayCapture` (a replay, whose look is in its recording) the mouse stays
    // a pointer.
    void Follow(engine::Engine& engine, FrameScreen& screen, bool mayCapture);
    // The player asked for the captured mouse (it is held only while the world
    // is played, and the HUD says so meanwhile).
    bool mouseLookWanted() const { return mouseLook_; }

  private:
    bool mouseLook_ = false;
};

}  // namespace app
