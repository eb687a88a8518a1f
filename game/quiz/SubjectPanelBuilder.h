#pragma once
// What every subject panel has: a title, the timer bar, one result mark per
// question and the confirm button, which answers the shown question.
#include <string>

#include "engine/ui/Widget.h"

namespace game {

class Subject;

namespace SubjectPanelBuilder {

// Builds the panel `name` on `board` with the shared parts, hands them to
// `subject`, and returns the panel for the subject's own widgets.
engine::ui::Widget& Build(Subject& subject, engine::ui::Widget& board, const std::string& name,
                          const std::string& title);

}  // namespace SubjectPanelBuilder
}  // namespace game
