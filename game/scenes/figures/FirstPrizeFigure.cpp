// FirstPrize: a huge fairground prize, a boxy plush bear in sky-blue fur with
// stubby limbs, a square head with round ears, black button eyes, a cream
// muzzle and belly, a red heart on his chest and the blue "first prize"
// rosette pinned above it. He holds his arms out when he hugs the player.
#include "game/scenes/figures/FigureLooks.h"

namespace game {

std::shared_ptr<const engine::FigureModel> FirstPrizeFigure() {
    using J = engine::FigureJoint;
    using S = engine::FigureShape;
    using engine::Vector3;
    constexpr engine::Color kFur{0.42f, 0.68f, 0.9f, 1}, kCream{0.95f, 0.9f, 0.78f, 1},
        kButton{0.05f, 0.05f, 0.07f, 1}, kHeart{0.85f, 0.12f, 0.2f, 1}, kRosette{0.15f, 0.3f, 0.8f, 1},
        kGold{0.95f, 0.78f, 0.2f, 1}, kInnerEar{0.95f, 0.65f, 0.72f, 1};
    const engine::FigureBody body{.height = 2.1f,
                                  .shoulders = 0.8f,
                                  .girth = 0.55f,
                                  .headSize = 0.62f,
                                  .legShare = 0.3f,
                                  .armShare = 0.3f,
                                  .limb = 0.22f};
    engine::FigureBuilder b = SchoolFigure("firstprize", body);
    // A plush is all stuffing: boxes for every part, no skin, no clothes.
    const float upperLeg = body.height * body.legShare * 0.5f;
    const float upperArm = body.height * body.armShare * 0.5f;
    const float legs = body.height * body.legShare;
    const float torso = body.height - legs - body.headSize - body.height * 0.03f;
    const float pelvis = torso * 0.3f, chest = torso * 0.7f;
    const float limb = body.limb;
    for (J upper : {J::UpperLegL, J::UpperLegR})
        b.Part(upper, S::Box, {limb * 1.35f, upperLeg, limb * 1.35f}, {0, -upperLeg * 0.5f, 0}, kFur);
    for (J lower : {J::LowerLegL, J::LowerLegR}) {
        b.Part(lower, S::Box, {limb * 1.25f, upperLeg, limb * 1.25f}, {0, -upperLeg * 0.5f, 0}, kFur);
        b.Part(lower, S::Box, {limb * 1.4f, limb * 0.45f, limb * 1.9f},
               {0, -upperLeg + limb * 0.22f, limb * 0.3f}, kCream);
    }
    b.Part(J::Hips, S::Box, {body.shoulders * 0.96f, pelvis + limb * 0.5f, body.girth * 1.04f},
           {0, pelvis * 0.5f, 0}, kFur);
    b.Part(J::Chest, S::Box, {body.shoulders, chest, body.girth}, {0, chest * 0.5f, 0}, kFur);
    b.Part(J::Chest, S::Box, {body.shoulders * 0.6f, chest * 0.62f, 0.03f}, b.OnChest(0, 0.4f), kCream);
    // The heart: two round lobes over a square turned on its point.
    for (float side : {-1.f, 1.f})
        b.Part(J::Chest, S::Ball, {0.13f, 0.13f, 0.04f}, b.OnChest(side * 0.11f, 0.5f) + Vector3{0, 0, 0.03f},
               kHeart);
    b.Part(J::Chest, S::Box, {0.13f, 0.13f, 0.035f}, b.OnChest(0, 0.42f) + Vector3{0, 0, 0.03f}, kHeart,
           {0, 0, 45});
    // The rosette high on his left: a blue frill, a gold middle, two tails.
    const Vector3 rosette = b.OnChest(-0.55f, 0.82f) + Vector3{0, 0, 0.02f};
    b.Part(J::Chest, S::Rod, {0.2f, 0.03f, 0.2f}, rosette, kRosette, {90, 0, 0});
    b.Part(J::Chest, S::Rod, {0.1f, 0.035f, 0.1f}, rosette + Vector3{0, 0, 0.015f}, kGold, {90, 0, 0});
    for (float side : {-1.f, 1.f})
        b.Part(J::Chest, S::Box, {0.06f, 0.2f, 0.015f}, rosette + Vector3{side * 0.04f, -0.15f, 0}, kRosette,
               {0, 0, side * 12});
    for (J upper : {J::UpperArmL, J::UpperArmR})
        b.Part(upper, S::Box, {limb, upperArm, limb}, {0, -upperArm * 0.5f, 0}, kFur);
    for (J lower : {J::LowerArmL, J::LowerArmR}) {
        b.Part(lower, S::Box, {limb * 0.95f, upperArm, limb * 0.95f}, {0, -upperArm * 0.5f, 0}, kFur);
        b.Part(lower, S::Ball, {limb * 1.15f, limb * 1.0f, limb * 1.15f}, {0, -upperArm - limb * 0.3f, 0},
               kCream);
    }
    // The square head, its ears, button eyes, muzzle and stitched smile.
    const float h = body.headSize;
    b.Part(J::Head, S::Box, {h * 1.15f, h * 0.95f, h * 0.9f}, {0, h * 0.5f, 0}, kFur);
    for (float side : {-1.f, 1.f}) {
        b.Part(J::Head, S::Ball, {h * 0.38f, h * 0.38f, h * 0.16f}, {side * h * 0.48f, h * 0.98f, 0}, kFur);
        b.Part(J::Head, S::Ball, {h * 0.22f, h * 0.22f, h * 0.05f}, {side * h * 0.48f, h * 0.98f, h * 0.07f},
               kInnerEar);
        b.Part(J::Head, S::Ball, {h * 0.16f, h * 0.16f, h * 0.06f}, {side * h * 0.24f, h * 0.62f, h * 0.46f},
               kButton);
        b.Glow(J::Head, S::Ball, {h * 0.04f, h * 0.04f, h * 0.02f}, {side * h * 0.22f, h * 0.66f, h * 0.49f},
               {0.9f, 0.9f, 0.95f, 1});
    }
    b.Part(J::Head, S::Ball, {h * 0.46f, h * 0.3f, h * 0.16f}, {0, h * 0.33f, h * 0.46f}, kCream);
    b.Part(J::Head, S::Ball, {h * 0.16f, h * 0.1f, h * 0.08f}, {0, h * 0.42f, h * 0.54f}, kButton);
    b.Part(J::Head, S::Box, {h * 0.22f, h * 0.025f, h * 0.03f}, {0, h * 0.25f, h * 0.54f}, kButton);
    b.Face({0, h * 0.5f, h * 0.45f});
    // He waddles.
    b.Stride(18);
    b.Clip("hug", engine::FigureMotion::Reach);
    return b.Build();
}

}  // namespace game
