#pragma once
// The screen a frame is laid out for, and what the app's own keys may ask of
// the window that shows it. A screen that is no player's window (a headless
// run, the screenshot's picture) keeps its size and lets the requests go.
namespace app {

class FrameScreen {
  public:
    virtual ~FrameScreen() = default;
    // The size in pixels the screens are laid out at.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // While captured, the mouse turns the view instead of acting as a finger.
    virtual void CaptureMouse(bool) {}
    // Typed text arrives only while on; on a phone, on shows its keyboard.
    virtual void SetTextInput(bool) {}
};

// A screen of one size with no window behind it.
class FixedScreen : public FrameScreen {
  public:
    FixedScreen(int width, int height) : width_(width), height_(height) {}
    int width() const override { return width_; }
    int height() const override { return height_; }

  private:
    int width_, height_;
};

}  // namespace app
