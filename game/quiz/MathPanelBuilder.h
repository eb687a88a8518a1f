#pragma once
// The arithmetic panel: the question on the left, the entry under it, and a
// phone-style keypad (1-9, then clear, 0, delete) on the right.
#include "engine/ui/Widget.h"

namespace game {

class Math;

namespace MathPanelBuilder {

engine::ui::Widget& Build(Math& math, engine::ui::Widget& board);

}  // namespace MathPanelBuilder
}  // namespace game
