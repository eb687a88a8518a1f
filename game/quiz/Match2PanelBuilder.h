#pragma once
// The pair-matching panel: a fixed instruction and a grid two rows high,
// centred across the board, of two or four columns.
#include "engine/ui/Widget.h"

namespace game {

class Match2;
struct QuizContent;

namespace Match2PanelBuilder {

engine::ui::Widget& Build(Match2& match2, engine::ui::Widget& board, const QuizContent& content);

}  // namespace Match2PanelBuilder
}  // namespace game
