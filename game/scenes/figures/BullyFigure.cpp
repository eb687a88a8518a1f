// The bully: the biggest pupil in the school, wide and heavy, in a red
// jumper and jeans, a cap turned backwards, a scowl under a heavy brow.
#include "game/scenes/figures/FigureLooks.h"

namespace game {

std::shared_ptr<const engine::FigureModel> BullyFigure() {
    using J = engine::FigureJoint;
    using S = engine::FigureShape;
    constexpr engine::Color kCap{0.12f, 0.16f, 0.45f, 1}, kBrow{0.25f, 0.16f, 0.08f, 1};
    engine::FigureBuilder b = SchoolFigure("bully", {.height = 1.8f,
                                                     .shoulders = 0.64f,
                                                     .girth = 0.38f,
                                                     .headSize = 0.32f,
                                                     .legShare = 0.44f,
                                                     .limb = 0.15f});
    b.Person({.skin = {0.9f, 0.72f, 0.58f, 1},
              .hair = {0.3f, 0.19f, 0.1f, 1},
              .top = {0.72f, 0.14f, 0.14f, 1},
              .bottom = {0.2f, 0.27f, 0.46f, 1},
              .bareArms = true});
    const float h = b.body().headSize;
    // The cap, its peak at the back of his head.
    b.Part(J::Head, S::Box, {h * 0.95f, h * 0.22f, h * 0.95f}, b.Crown() + engine::Vector3{0, -h * 0.08f, 0},
           kCap);
    b.Part(J::Head, S::Box, {h * 0.7f, h * 0.05f, h * 0.45f},
           b.Crown() + engine::Vector3{0, -h * 0.17f, -h * 0.6f}, kCap);
    // One brow across both eyes, and a downturned mouth.
    b.Part(J::Head, S::Box, {h * 0.6f, h * 0.07f, h * 0.08f}, {0, h * 0.63f, h * 0.43f}, kBrow);
    for (float side : {-1.f, 1.f})
        b.Part(J::Head, S::Box, {h * 0.16f, h * 0.035f, h * 0.04f}, {side * h * 0.07f, h * 0.25f, h * 0.43f},
               {0.35f, 0.1f, 0.1f, 1}, {0, 0, side * 18});
    b.Stride(22);
    return b.Build();
}

}  // namespace game
