#pragma once
// The colour panel: the question on the left and the grid of shapes on the
// right, two columns of four shapes or three columns of nine.
#include "engine/ui/Widget.h"

namespace game {

class Art;
struct QuizContent;

namespace ArtPanelBuilder {

engine::ui::Widget& Build(Art& art, engine::ui::Widget& board, const QuizContent& content);

}  // namespace ArtPanelBuilder
}  // namespace game
