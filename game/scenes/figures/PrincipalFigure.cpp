// The principal: broad, in a grey suit with a blue tie, grey hair, stern
// brows, a whistle on a cord.
#include "game/scenes/figures/FigureLooks.h"

namespace game {

std::shared_ptr<const engine::FigureModel> PrincipalFigure() {
    using J = engine::FigureJoint;
    using S = engine::FigureShape;
    constexpr engine::Color kSuit{0.4f, 0.41f, 0.44f, 1}, kShirt{0.9f, 0.9f, 0.88f, 1},
        kTie{0.1f, 0.2f, 0.5f, 1};
    // legShare, armShare and limb are not given, so they keep the defaults of FigureBody.
    engine::FigureBuilder b =
        SchoolFigure("principal", {.height = 1.85f, .shoulders = 0.54f, .girth = 0.3f, .headSize = 0.28f});
    b.Person({.skin = {0.9f, 0.74f, 0.6f, 1}, .hair = {0.6f, 0.6f, 0.6f, 1}, .top = kSuit, .bottom = kSuit});
    const float h = b.body().headSize;
    b.Part(J::Chest, S::Box, {0.18f, 0.3f, 0.02f}, b.OnChest(0, 0.84f), kShirt);
    // The tie is 0.03 deep against the shirt's 0.02, so their front faces do not coincide where
    // they overlap.
    b.Part(J::Chest, S::Box, {0.06f, 0.36f, 0.03f}, b.OnChest(0, 0.74f), kTie);
    b.Part(J::Chest, S::Rod, {0.05f, 0.07f, 0.05f}, b.OnChest(0.45f, 0.55f) + engine::Vector3{0, 0, 0.02f},
           {0.85f, 0.8f, 0.25f, 1}, {90, 0, 0});
    // The sign mirrors both offset and tilt: with h = 0.28 the brows sit at x = -0.045 and 0.045,
    // turned -14 and 14 degrees.
    for (float side : {-1.f, 1.f})
        b.Part(J::Head, S::Box, {h * 0.26f, h * 0.06f, h * 0.08f}, {side * h * 0.16f, h * 0.62f, h * 0.42f},
               {0.35f, 0.35f, 0.35f, 1}, {0, 0, side * 14});
    b.Part(J::Head, S::Box, {h * 0.4f, h * 0.12f, h * 0.1f}, {0, h * 0.3f, h * 0.38f},
           {0.55f, 0.55f, 0.55f, 1});
    // No Stride or Clip is set here, so the builder's own defaults apply.
    return b.Build();
}

}  // namespace game
