// The toilet man: a stooped man in a coat of pale blue tiles, a mop of grey
// hair, big friendly eyes, and a wrapped gift held out before him.
#include "game/scenes/figures/FigureLooks.h"

namespace game {

std::shared_ptr<const engine::FigureModel> ToiletManFigure() {
    using J = engine::FigureJoint;
    using S = engine::FigureShape;
    constexpr engine::Color kTile{0.55f, 0.75f, 0.9f, 1}, kGrout{0.35f, 0.5f, 0.65f, 1};
    engine::FigureBuilder b =
        SchoolFigure("toiletman", {.height = 1.75f, .shoulders = 0.46f, .girth = 0.28f, .headSize = 0.3f});
    b.Person(
        {.skin = {0.88f, 0.8f, 0.7f, 1}, .hair = {0.7f, 0.7f, 0.72f, 1}, .top = kTile, .bottom = kGrout});
    const float h = b.body().headSize;
    // Grout lines across the coat.
    for (float up : {0.25f, 0.5f, 0.75f})
        b.Part(J::Chest, S::Box, {b.body().shoulders * 0.9f, 0.015f, 0.02f}, b.OnChest(0, up), kGrout);
    b.Part(J::Chest, S::Box, {0.015f, 0.45f, 0.02f}, b.OnChest(0, 0.5f), kGrout);
    // Big eyes.
    for (float side : {-1.f, 1.f})
        b.Part(J::Head, S::Ball, {h * 0.2f, h * 0.2f, h * 0.06f}, {side * h * 0.18f, h * 0.55f, h * 0.44f},
               {0.96f, 0.96f, 0.94f, 1});
    // The gift: a red box with a yellow ribbon, in the right hand.
    b.Part(J::LowerArmR, S::Box, {0.22f, 0.18f, 0.22f}, b.RightHand() + engine::Vector3{0, -0.05f, 0.08f},
           {0.85f, 0.15f, 0.2f, 1});
    b.Part(J::LowerArmR, S::Box, {0.04f, 0.19f, 0.23f}, b.RightHand() + engine::Vector3{0, -0.05f, 0.08f},
           {1, 0.85f, 0.2f, 1});
    b.Clip("wait", engine::FigureMotion::Idle)
        .Clip("interact", engine::FigureMotion::Reach)
        .Clip("quit", engine::FigureMotion::Walk);
    return b.Build();
}

}  // namespace game
