// The crafters: a lanky figure folded from cream paper, creased and patched,
// a folded paper hat, a face scribbled on in pencil. Its copies are torn from
// greyer paper, smaller, with red scribbled eyes that shine in the dark.
#include "game/scenes/figures/FigureLooks.h"

namespace game {

namespace {

std::shared_ptr<const engine::FigureModel> PaperFigure(std::string name, float height, engine::Color paper,
                                                       engine::Color crease, engine::Color scribble,
                                                       bool glowingEyes) {
    using J = engine::FigureJoint;
    using S = engine::FigureShape;
    engine::FigureBuilder b = SchoolFigure(std::move(name), {.height = height,
                                                             .shoulders = 0.34f,
                                                             .girth = 0.1f,
                                                             .headSize = 0.3f,
                                                             .legShare = 0.5f,
                                                             .armShare = 0.4f,
                                                             .limb = 0.06f});
    b.Person(
        {.skin = paper, .hair = paper, .top = paper, .bottom = crease, .shoes = crease, .eyes = scribble});
    const float h = b.body().headSize;
    // The fold down the chest and a patch stuck on.
    b.Part(J::Chest, S::Box, {0.015f, 0.4f, 0.02f}, b.OnChest(0, 0.6f), crease);
    b.Part(J::Chest, S::Box, {0.1f, 0.08f, 0.02f}, b.OnChest(-0.5f, 0.35f), crease, {0, 0, 12});
    // The paper hat.
    b.Part(J::Head, S::Cone, {h * 0.9f, h * 0.7f, h * 0.9f}, b.Crown() + engine::Vector3{0, h * 0.3f, 0},
           paper);
    // Scribbled eyes and a crooked line of a mouth.
    for (float side : {-1.f, 1.f}) {
        const engine::Vector3 at{side * h * 0.17f, h * 0.55f, h * 0.45f};
        if (glowingEyes)
            b.Glow(J::Head, S::Ball, {h * 0.12f, h * 0.12f, h * 0.04f}, at, scribble);
        else
            b.Part(J::Head, S::Ball, {h * 0.12f, h * 0.12f, h * 0.04f}, at, scribble);
    }
    b.Part(J::Head, S::Box, {h * 0.36f, h * 0.03f, h * 0.03f}, {0, h * 0.28f, h * 0.45f}, scribble,
           {0, 0, 8});
    b.Stride(40);  // long, light, scurrying steps
    return b.Build();
}

}  // namespace

std::shared_ptr<const engine::FigureModel> CraftersFigure() {
    return PaperFigure("crafters", 1.6f, {0.92f, 0.89f, 0.76f, 1}, {0.7f, 0.66f, 0.52f, 1},
                       {0.2f, 0.2f, 0.22f, 1}, false);
}

std::shared_ptr<const engine::FigureModel> CrafterCopyFigure() {
    return PaperFigure("crafters copy", 1.3f, {0.7f, 0.7f, 0.68f, 1}, {0.5f, 0.5f, 0.5f, 1},
                       {0.95f, 0.1f, 0.1f, 1}, true);
}

}  // namespace game
