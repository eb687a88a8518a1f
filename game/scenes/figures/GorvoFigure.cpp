// The head teacher in the school, drawn from his one design (GorvoDesign.h):
// far too tall and thin, in a dark suit with a red tie, grey hair combed
// flat, eyes that shine red in the dark, and the long ruler he slaps (shown
// only while the game shows his ruler).
#include "game/scenes/figures/FigureLooks.h"
#include "game/scenes/figures/GorvoDesign.h"

namespace game {

std::shared_ptr<const engine::FigureModel> GorvoFigure() {
    using J = engine::FigureJoint;
    using S = engine::FigureShape;
    using namespace GorvoDesign;
    engine::FigureBuilder b = SchoolFigure("gorvo", {.height = 2.7f,
                                                     .shoulders = 0.5f,
                                                     .girth = 0.22f,
                                                     .headSize = 0.36f,
                                                     .legShare = 0.5f,
                                                     .armShare = 0.42f,
                                                     .limb = 0.1f});
    b.Person({.skin = kSkin, .hair = kHair, .top = kSuit, .bottom = kSuit, .eyes = kEyes});
    const float h = b.body().headSize;
    // Shirt front and tie over the jacket.
    b.Part(J::Chest, S::Box, {0.16f, 0.34f, 0.02f}, b.OnChest(0, 0.82f), kShirt);
    b.Part(J::Chest, S::Box, {0.06f, 0.42f, 0.03f}, b.OnChest(0, 0.72f), kTie);
    // Red pupils that glow, and heavy brows over them.
    for (float side : {-1.f, 1.f}) {
        b.Glow(J::Head, S::Ball, {h * 0.09f, h * 0.09f, h * 0.05f}, {side * h * 0.17f, h * 0.52f, h * 0.45f},
               kEyes);
        b.Part(J::Head, S::Box, {h * 0.24f, h * 0.05f, h * 0.08f}, {side * h * 0.16f, h * 0.63f, h * 0.42f},
               kBrows, {0, 0, side * -12});
    }
    // A thin straight mouth.
    b.Part(J::Head, S::Box, {h * 0.3f, h * 0.03f, h * 0.04f}, {0, h * 0.26f, h * 0.42f}, kMouth);
    // The ruler, held in the right hand and pointing down and forward.
    b.Part(J::LowerArmR, S::Box, {0.05f, 0.9f, 0.012f}, b.RightHand() + engine::Vector3{0, -0.3f, 0.18f},
           kRuler, {-30, 0, 0})
        .AsProp(0);
    b.Stride(26);
    b.Clip("standing", engine::FigureMotion::Idle).Clip("move", engine::FigureMotion::Attack);
    return b.Build();
}

}  // namespace game
