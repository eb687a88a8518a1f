#pragma once
// The one door through which device events reach the engine. A touch goes into
// the frame's touches and to the screens (the topmost one under it keeps the
// finger); a key into the key states, unless a text field has the keyboard:
// then the field owns the key (Backspace and Enter edit it, the others do
// nothing) and no game key acts; typed text to that field, or else into the
// frame's typed text for the game to read; the wheel and captured-mouse looks
// into the frame's totals.
//
// An observer sees every event that changed something, in order: the run
// recorder listens here, so whatever feeds the engine (the window, the
// autoplay bot, a replay) is recorded the same way.
#include <functional>

#include "engine/input/InputEvent.h"
#include "engine/ui/CanvasStack.h"

namespace engine {

class InputFeed {
  public:
    using Observer = std::function<void(const InputEvent&)>;

    InputFeed(InputState& input, ui::CanvasStack& screens) : input_(input), screens_(screens) {}

    void Apply(const InputEvent& event);
    // One at a time; an empty function stops observing.
    void SetObserver(Observer observer) { observer_ = std::move(observer); }

  private:
    InputState& input_;
    ui::CanvasStack& screens_;
    Observer observer_;
};

}  // namespace engine
