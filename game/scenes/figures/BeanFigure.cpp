// Bean: a short, round boy in a green jumper and green cap, cheeks puffed
// with gum and a pink bubble on his lips.
#include "game/scenes/figures/FigureLooks.h"

namespace game {

std::shared_ptr<const engine::FigureModel> BeanFigure() {
    using J = engine::FigureJoint;
    using S = engine::FigureShape;
    constexpr engine::Color kGreen{0.3f, 0.6f, 0.22f, 1}, kGum{0.95f, 0.48f, 0.68f, 1};
    engine::FigureBuilder b = SchoolFigure("bean", {.height = 1.3f,
                                                    .shoulders = 0.42f,
                                                    .girth = 0.3f,
                                                    .headSize = 0.34f,
                                                    .legShare = 0.38f,
                                                    .limb = 0.11f});
    b.Person(
        {.hair = {0.45f, 0.3f, 0.12f, 1}, .top = kGreen, .bottom = {0.2f, 0.3f, 0.15f, 1}, .bareArms = true});
    const float h = b.body().headSize;
    // A round belly under the jumper.
    b.Part(J::Chest, S::Ball, {0.36f, 0.3f, 0.26f}, b.OnChest(0, 0.3f) + engine::Vector3{0, 0, -0.04f},
           kGreen);
    // The cap with its peak forward.
    b.Part(J::Head, S::Ball, {h * 1.05f, h * 0.45f, h * 1.05f}, b.Crown() + engine::Vector3{0, -h * 0.08f, 0},
           kGreen);
    b.Part(J::Head, S::Box, {h * 0.7f, h * 0.05f, h * 0.4f},
           b.Crown() + engine::Vector3{0, -h * 0.2f, h * 0.55f}, kGreen);
    // Puffed cheeks and the gum bubble.
    for (float side : {-1.f, 1.f})
        b.Part(J::Head, S::Ball, {h * 0.28f, h * 0.24f, h * 0.2f}, {side * h * 0.3f, h * 0.3f, h * 0.36f},
               {0.95f, 0.72f, 0.62f, 1});
    b.Part(J::Head, S::Ball, {h * 0.34f, h * 0.34f, h * 0.3f}, {0, h * 0.26f, h * 0.6f}, kGum);
    b.Stride(24);  // a waddle
    return b.Build();
}

}  // namespace game
