#include "app/shared/AppKeys.h"

#include "engine/core/Time.h"

namespace app {

void AppKeys::Follow(engine::Engine& engine, FrameScreen& screen, bool mayCapture) {
    const engine::InputState& input = engine.input();
    const bool running = engine::Time::timeScale() > 0;
    // Typed text goes to a focused field, or to the think pad's keys while it
    // stops the game; in play the letters are only walking keys.
    screen.SetTextInput(engine.canvases().Focused() != nullptr || !running);
    // M captures the mouse, which then turns the view while the world runs;
    // whenever the game stops (the think pad, the pause menu, an end screen)
    // the pointer comes back for the screen's buttons, and goes away again
    // when play goes on. M is a letter on the think pad too: it switches the
    // look only while the world runs.
    if (running && input.GetKeyDown(engine::Key::M)) mouseLook_ = !mouseLook_;
    screen.CaptureMouse(mayCapture && mouseLook_ && running);
}

}  // namespace app
