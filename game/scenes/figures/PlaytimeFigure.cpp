// Playtime: a small girl in a pink pinafore dress with two bunches tied in
// yellow, rosy cheeks and a wide smile, and her skipping rope always in her
// hands: a wooden handle in each fist and the red rope looping in front of
// her feet. She skips on the spot while the player has to jump with her.
#include "game/scenes/figures/FigureLooks.h"

namespace game {

std::shared_ptr<const engine::FigureModel> PlaytimeFigure() {
    using J = engine::FigureJoint;
    using S = engine::FigureShape;
    constexpr engine::Color kDress{0.95f, 0.42f, 0.62f, 1}, kHair{0.45f, 0.22f, 0.1f, 1},
        kTies{1, 0.85f, 0.2f, 1}, kRope{0.85f, 0.1f, 0.12f, 1}, kHandle{0.75f, 0.55f, 0.3f, 1};
    const engine::FigureBody body{.height = 1.2f,
                                  .shoulders = 0.32f,
                                  .girth = 0.18f,
                                  .headSize = 0.32f,
                                  .legShare = 0.44f,
                                  .limb = 0.085f};
    engine::FigureBuilder b = SchoolFigure("playtime", body);
    b.Person({.skin = {0.95f, 0.78f, 0.66f, 1},
              .hair = kHair,
              .top = kDress,
              .bottom = kDress,
              .shoes = {0.75f, 0.08f, 0.12f, 1},
              .skirt = true,
              .bareArms = true});
    const float h = b.body().headSize;
    // White collar and the pinafore's bib.
    b.Part(J::Chest, S::Box, {0.2f, 0.05f, 0.02f}, b.OnChest(0, 0.95f), {0.97f, 0.97f, 0.95f, 1});
    b.Part(J::Chest, S::Box, {0.16f, 0.14f, 0.02f}, b.OnChest(0, 0.5f), {1, 0.7f, 0.8f, 1});
    // Two bunches, high on the sides of the head, each with its tie.
    for (float side : {-1.f, 1.f}) {
        b.Part(J::Head, S::Ball, {h * 0.34f, h * 0.62f, h * 0.34f}, {side * h * 0.62f, h * 0.5f, -h * 0.05f},
               kHair, {0, 0, side * -30});
        b.Part(J::Head, S::Ball, {h * 0.17f, h * 0.15f, h * 0.17f}, {side * h * 0.45f, h * 0.72f, -h * 0.05f},
               kTies);
        // Rosy cheeks.
        b.Part(J::Head, S::Ball, {h * 0.14f, h * 0.09f, h * 0.04f}, {side * h * 0.25f, h * 0.36f, h * 0.4f},
               {0.98f, 0.55f, 0.58f, 1});
    }
    // The wide smile.
    b.Part(J::Head, S::Box, {h * 0.26f, h * 0.05f, h * 0.04f}, {0, h * 0.26f, h * 0.43f},
           {0.6f, 0.12f, 0.15f, 1});
    // The rope: a handle in each fist, a strand from each down to the floor in
    // front of her feet, and the bit that lies across between them.
    const engine::Vector3 fist = b.RightHand();
    const float handHeight = body.height * 0.28f;  // the fists above the floor, arms at rest
    for (J hand : {J::LowerArmL, J::LowerArmR}) {
        b.Part(hand, S::Rod, {0.045f, 0.14f, 0.045f}, fist, kHandle);
        b.Part(hand, S::Rod, {0.03f, handHeight, 0.03f},
               fist + engine::Vector3{0, -handHeight * 0.41f, handHeight * 0.29f}, kRope, {-35, 0, 0});
    }
    const float across = body.shoulders + body.limb * 0.8f;  // from fist to fist
    b.Part(J::Hips, S::Rod, {0.022f, across, 0.022f},
           {0, -body.height * body.legShare + 0.02f, handHeight * 0.45f}, kRope, {0, 0, 90});
    b.Stride(36);
    b.Clip("skip", engine::FigureMotion::Jump);
    return b.Build();
}

}  // namespace game
