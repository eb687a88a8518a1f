#pragma once
// The think pad's screen: a dimmed backdrop over the whole canvas that keeps
// every tap on the pad, the blackboard the subject panels sit on, and the
// danger gauge at the top of the board. The board stretches with the screen,
// so wider phones get a wider board rather than empty bars.
#include "engine/ui/Widget.h"

namespace game {

class YouCanThinkPad;

namespace ThinkPadScreenBuilder {

inline constexpr const char* kScreenName = "ThinkPad";
inline constexpr const char* kBoardName = "Board";

// Builds the screen under `uiRoot`, hands the pad its screen and gauge, and
// returns the board for the subject panels.
engine::ui::Widget& Build(YouCanThinkPad& pad, engine::ui::Widget& uiRoot);

}  // namespace ThinkPadScreenBuilder
}  // namespace game
