#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 core or OpenGL ES 3.0 context. Turns SDL's
// events into the engine's phone-shaped input (the mouse is one touch).
#include <SDL.h>

#include <string>

#include "app/platform/FrameScreen.h"
#include "app/platform/GraphicsApi.h"
#include "engine/input/InputFeed.h"

namespace app {

class SdlWindow : public FrameScreen {
  public:
    ~SdlWindow() override;
    bool Open(const std::string& title, int width, int height, bool visible, GraphicsApi api,
              std::string& error);
    // Hands the window's events to `feed` (none: they are dropped, as while a
    // replay plays); `input` is the frame's, begun already. Returns false once
    // the player closed the window.
    bool PumpEvents(engine::InputState& input, engine::InputFeed* feed);
    // While captured, the mouse turns the view (Look events) instead of
    // acting as a finger, and the pointer is hidden.
    void CaptureMouse(bool on) override;
    bool mouseCaptured() const { return captured_; }
    void Swap() { SDL_GL_SwapWindow(window_); }
    void ToggleFullscreen();
    int width() const override { return width_; }
    int height() const override { return height_; }
    void SetVsync(bool on) { SDL_GL_SetSwapInterval(on ? 1 : 0); }
    // Typed text arrives only while on; on a phone, on shows its keyboard.
    void SetTextInput(bool on) override;

  private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    int width_ = 0, height_ = 0;
    bool fullscreen_ = false;
    bool mouseDown_ = false;
    bool textInput_ = false;
    bool captured_ = false;
};

}  // namespace app
