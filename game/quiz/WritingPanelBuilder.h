#pragma once
// The copy-typing panel: the text to copy at the top, the typing line under
// it, two rows of letter keys, and a delete key beside the confirm button.
#include "engine/ui/Widget.h"

namespace game {

class Writing;

namespace WritingPanelBuilder {

// Enough keys for the longest word with distractors to spare.
inline constexpr int kLetterKeys = 10;

engine::ui::Widget& Build(Writing& writing, engine::ui::Widget& board);

}  // namespace WritingPanelBuilder
}  // namespace game
