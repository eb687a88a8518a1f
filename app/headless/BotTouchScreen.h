#pragma once
// The bot's fingers on the phone's screen. A press goes where a real finger's
// would: into the engine's touches for the frame and to the topmost screen
// under it, which keeps the finger until it is lifted.
#include <map>

#include "engine/core/Engine.h"
#include "engine/math/Vector.h"
#include "engine/ui/Widget.h"

namespace app {

class BotTouchScreen {
  public:
    explicit BotTouchScreen(engine::Engine& engine) : engine_(engine) {}

    void Press(int finger, engine::Vector2 position);
    void Move(int finger, engine::Vector2 position);
    void Lift(int finger);
    void LiftAll();
    // Down and up within the frame: a click on whatever lies under `position`.
    void Tap(int finger, engine::Vector2 position);

    bool IsDown(int finger) const { return down_.count(finger) > 0; }
    engine::Vector2 PositionOf(int finger) const;
    engine::Vector2 Size() const { return engine_.canvases().screenSize(); }

    // The widget a finger at `position` would hit: the topmost screen's.
    engine::ui::Widget* WidgetAt(engine::Vector2 position) const;
    // The middle of `widget` on screen, after its screen's layout has run.
    static engine::Vector2 CentreOf(engine::ui::Widget& widget);
    // A finger on the middle of `widget` would reach it (nothing covers it).
    bool CanReach(engine::ui::Widget& widget) const;

  private:
    engine::Engine& engine_;
    std::map<int, engine::Vector2> down_;
};

}  // namespace app
