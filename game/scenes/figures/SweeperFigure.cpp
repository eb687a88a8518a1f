// The cleaning machine's driver, standing on its back step: green overalls
// over a grey shirt, a yellow cap, ear defenders against the machine's roar.
#include "game/scenes/figures/FigureLooks.h"

namespace game {

std::shared_ptr<const engine::FigureModel> SweeperFigure() {
    using J = engine::FigureJoint;
    using S = engine::FigureShape;
    constexpr engine::Color kOveralls{0.2f, 0.42f, 0.28f, 1}, kYellow{0.88f, 0.68f, 0.12f, 1};
    engine::FigureBuilder b = SchoolFigure("sweeper", {.height = 1.75f, .shoulders = 0.48f, .girth = 0.28f});
    b.Person({.skin = {0.82f, 0.66f, 0.52f, 1},
              .hair = {0.45f, 0.45f, 0.45f, 1},
              .top = {0.55f, 0.56f, 0.58f, 1},
              .bottom = kOveralls});
    const float h = b.body().headSize;
    b.Part(J::Chest, S::Box, {0.34f, 0.34f, 0.03f}, b.OnChest(0, 0.35f), kOveralls);
    b.Part(J::Head, S::Box, {h * 0.95f, h * 0.2f, h * 0.95f}, b.Crown() + engine::Vector3{0, -h * 0.08f, 0},
           kYellow);
    b.Part(J::Head, S::Box, {h * 0.7f, h * 0.05f, h * 0.45f},
           b.Crown() + engine::Vector3{0, -h * 0.17f, h * 0.6f}, kYellow);
    for (float side : {-1.f, 1.f})
        b.Part(J::Head, S::Ball, {h * 0.2f, h * 0.34f, h * 0.3f}, {side * h * 0.52f, h * 0.45f, 0},
               {0.8f, 0.15f, 0.1f, 1});
    return b.Build();
}

}  // namespace game
