// The head teacher: far too tall and thin, in a dark suit with a red tie,
// grey hair combed flat, eyes that shine red in the dark, and the long ruler
// he slaps (shown only while the game shows his ruler).
#include "game/scenes/figures/FigureLooks.h"

namespace game {

std::shared_ptr<const engine::FigureModel> GorvoFigure() {
    using J = engine::FigureJoint;
    using S = engine::FigureShape;
    constexpr engine::Color kSuit{0.13f, 0.12f, 0.17f, 1}, kShirt{0.85f, 0.85f, 0.8f, 1},
        kTie{0.6f, 0.05f, 0.06f, 1};
    constexpr engine::Color kRuler{0.78f, 0.64f, 0.3f, 1}, kEyes{1, 0.1f, 0.05f, 1};
    engine::FigureBuilder b = SchoolFigure("gorvo", {.height = 2.7f,
                                                     .shoulders = 0.5f,
                                                     .girth = 0.22f,
                                                     .headSize = 0.36f,
                                                     .legShare = 0.5f,
                                                     .armShare = 0.42f,
                                                     .limb = 0.1f});
    b.Person({.skin = {0.8f, 0.79f, 0.72f, 1},
              .hair = {0.35f, 0.35f, 0.37f, 1},
              .top = kSuit,
              .bottom = kSuit,
              .eyes = kEyes});
    const float h = b.body().headSize;
    // Shirt front and tie over the jacket.
    b.Part(J::Chest, S::Box, {0.16f, 0.34f, 0.02f}, b.OnChest(0, 0.82f), kShirt);
    b.Part(J::Chest, S::Box, {0.06f, 0.42f, 0.03f}, b.OnChest(0, 0.72f), kTie);
    // Red pupils that glow, and heavy brows over them.
    for (float side : {-1.f, 1.f}) {
        b.Glow(J::Head, S::Ball, {h * 0.09f, h * 0.09f, h * 0.05f}, {side * h * 0.17f, h * 0.52f, h * 0.45f},
               kEyes);
        b.Part(J::Head, S::Box, {h * 0.24f, h * 0.05f, h * 0.08f}, {side * h * 0.16f, h * 0.63f, h * 0.42f},
               {0.1f, 0.1f, 0.1f, 1}, {0, 0, side * -12});
    }
    // A thin straight mouth.
    b.Part(J::Head, S::Box, {h * 0.3f, h * 0.03f, h * 0.04f}, {0, h * 0.26f, h * 0.42f},
           {0.15f, 0.05f, 0.05f, 1});
    // The ruler, held in the right hand and pointing down and forward.
    b.Part(J::LowerArmR, S::Box, {0.05f, 0.9f, 0.012f}, b.RightHand() + engine::Vector3{0, -0.3f, 0.18f},
           kRuler, {-30, 0, 0})
        .AsProp(0);
    b.Stride(26);
    b.Clip("standing", engine::FigureMotion::Idle).Clip("move", engine::FigureMotion::Attack);
    return b.Build();
}

}  // namespace game
