#pragma once
// Turns the view the way a thumb does: it presses on the look-around area and
// drags sideways, one stroke after another when a turn is wider than the
// screen. The camera turns by the drag's pixels times the camera sensitivity
// and keeps its own sum of every drag; the bot keeps the same sum, so it knows
// where the view will settle without waiting for the turn to finish.
#include "app/headless/BotTouchScreen.h"
#include "engine/ui/WidgetRef.h"

namespace app {

class BotLook {
  public:
    static constexpr int kFinger = 1;
    // A press must wander this far before the screen calls it a drag
    // (a little more than the screen's own threshold).
    static constexpr float kDragStartPixels = 12;
    static constexpr float kPixelsPerFrame = 40;
    static constexpr float kEdgeMargin = 24;

    explicit BotLook(BotTouchScreen& screen) : screen_(screen) {}

    // Takes up the view's yaw as the camera holds it now. Strokes begin at
    // `anchor`, a point of the look-around area `panel`; while anything else
    // covers that point (the fade at the start, a notice) no stroke begins.
    void Start(float viewYaw, engine::ui::Widget& panel, engine::Vector2 anchor);
    bool started() const { return started_; }

    // One frame of dragging towards `yaw` degrees. `viewYaw` is where the view
    // points now: when something else turned it (a character grabbing the
    // player), a small wiggle makes the camera settle back on the drags' sum.
    void TurnTowards(float yaw, float viewYaw, float gameTime);
    void Release() { screen_.Lift(kFinger); }
    float commandedYaw() const { return commanded_; }

  private:
    void Drag(float pixels, float gameTime);

    BotTouchScreen& screen_;
    engine::ui::WidgetRef<engine::ui::Widget> panel_;
    engine::Vector2 anchor_;
    float commanded_ = 0;
    float lastDragTime_ = 0;
    bool started_ = false;
    bool dragging_ = false;
};

}  // namespace app
