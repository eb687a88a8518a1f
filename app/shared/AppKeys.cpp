#include "app/shared/AppKeys.h"

#include "engine/core/Time.h"
#include "game/hud/UIManager.h"

namespace app {

void AppKeys::Follow(engine::Engine& engine, FrameScreen& screen, bool mayCapture) {
    const engine::InputState& input = engine.input();
    const bool running = engine::Time::timeScale() > 0;
    // Typed text goes to a focused field, or to the think pad's keys while it
    // stops the game; in play the letters are only walking keys.
    screen.SetTextInput(engine.canvases().Focused() != nullptr || !running);
    // M captures the mouse, which then turns the view while the world is
    // played; whenever a screen wants the pointer (the menu, the think pad,
    // the pause menu, an end screen) it comes back for the screen's buttons,
    // and goes away again when play goes on. Leaving the run forgets the
    // look, so the menu and the next run start with the pointer. M is a
    // letter on the think pad too: it switches the look only in play (a
    // focused text field keeps the key to itself).
    game::UIManager* hud = game::UIManager::Instance();
    const bool inPlay = hud && hud->ViewInPlay();
    if (!hud) mouseLook_ = false;
    if (inPlay && input.GetKeyDown(engine::Key::M)) mouseLook_ = !mouseLook_;
    const bool captured = mayCapture && mouseLook_ && inPlay;
    screen.CaptureMouse(captured);
    if (hud) hud->ShowMouseCaptureHint(captured);
}

}  // namespace app
