#include "game/quiz/ThinkPadScreenBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/quiz/QuizWidgets.h"
#include "game/quiz/YouCanThinkPad.h"

namespace game::ThinkPadScreenBuilder {

using engine::ui::Image;
using QuizWidgets::Pin;

engine::ui::Widget& Build(YouCanThinkPad& pad, engine::ui::Widget& uiRoot) {
    // The panels are placed without overlaps on the reference rectangle,
    // which this mode fits whole on every screen, growing the canvas across
    // or down beyond it.
    if (engine::ui::Canvas* canvas = uiRoot.canvas())
        canvas->SetScreenMatchMode(engine::ui::Canvas::ScreenMatchMode::Expand);
    auto& screen = uiRoot.AddChild<Image>(kScreenName);
    screen.rectTransform().Stretch();
    screen.SetColor({0, 0, 0, 0.85f});  // the world shows faintly behind, frozen
    screen.SetActive(false);            // the pad shows it while its object is active
    pad.screen = &screen;

    // The board keeps the reference rectangle's shape, less 80 units at the
    // sides and 60 above and below, in the middle of any screen: on a tall or
    // a wide one the extra room lies around it, not between its keys.
    auto& board = screen.AddChild<Image>(kBoardName);
    const engine::Vector2 reference = engine::ui::Canvas::kReferenceResolution;
    Pin(board, {0.5f, 0.5f}, {0, 0}, {reference.x - 160, reference.y - 120});
    // Upright, the same margins round the reference stood on its end.
    QuizWidgets::PinUpright(board, {0.5f, 0.5f}, {0, 0}, {reference.y - 80, reference.x - 120});
    board.SetSprite(engine::ui::Sprite("panel"));
    board.SetColor({0.13f, 0.19f, 0.16f, 1});
    board.SetRaycastTarget(false);

    // Red when the teacher is near, green when he is far; grey until the pad
    // knows where he and the player are, rather than a reassuring green.
    auto& gauge = board.AddChild<Image>("DangerGauge");
    Pin(gauge, {0.5f, 1}, {0, -24}, {96, 96});
    gauge.SetSprite(engine::ui::Sprite("circle"));
    gauge.SetColor({0.5f, 0.5f, 0.5f, 1});
    gauge.SetRaycastTarget(false);
    pad.distance = &gauge;
    return board;
}

}  // namespace game::ThinkPadScreenBuilder
