#pragma once
// Puts the quiz into a scene: the think pad's object with one child object per
// subject the content lists, their screens on the game's canvas, the notebook
// look of each subject, and the voice that praises or scolds after a notebook.
// Build it before the notebooks start: they take their subjects from the pad.
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Transform.h"
#include "engine/ui/Widget.h"

namespace game {

class YouCanThinkPad;
struct QuizContent;

namespace ThinkPadBuilder {

inline constexpr const char* kPraiseClip = "gorvo_praise";
inline constexpr const char* kScoldingClip = "gorvo_scolding";

// The pad comes back hidden; a notebook opens it. Without `clips` (or without
// the two clips in it) the verdict stays silent and says so in the log.
YouCanThinkPad& Build(engine::Transform* parent, engine::ui::Widget& uiRoot, const QuizContent& content,
                      const engine::AudioClipLibrary* clips);

}  // namespace ThinkPadBuilder
}  // namespace game
