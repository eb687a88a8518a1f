#pragma once
// Puts the quiz into a scene: the think pad's object with one child object per
// subject the content lists, their screens on the game's canvas and the
// notebook look of each subject. Build it before the notebooks start: they
// take their subjects from the pad. The praise and the scolding after a
// notebook come from the scene's GlobalSound.
#include "engine/core/Transform.h"
#include "engine/ui/Widget.h"

namespace game {

class YouCanThinkPad;
struct QuizContent;

namespace ThinkPadBuilder {

// The pad comes back hidden; a notebook opens it.
YouCanThinkPad& Build(engine::Transform* parent, engine::ui::Widget& uiRoot, const QuizContent& content);

}  // namespace ThinkPadBuilder
}  // namespace game
