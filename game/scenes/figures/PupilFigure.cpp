// A plain pupil: white shirt under a coloured jumper, dark trousers.
#include "game/scenes/figures/FigureLooks.h"

namespace game {

// The jumper colour is the one look the caller picks; proportions, trousers and shirt are fixed
// here, so pupils differ by name and jumper alone.
std::shared_ptr<const engine::FigureModel> PupilFigure(std::string name, engine::Color jumper) {
    engine::FigureBuilder b = SchoolFigure(std::move(name), {.height = 1.45f,
                                                             .shoulders = 0.38f,
                                                             .girth = 0.2f,
                                                             .headSize = 0.3f,
                                                             .legShare = 0.45f,
                                                             .limb = 0.1f});
    b.Person({.top = jumper, .bottom = {0.15f, 0.15f, 0.2f, 1}});
    // Added over the jumper-coloured top, so this small near-white box is all that shows of the
    // shirt.
    b.Part(engine::FigureJoint::Chest, engine::FigureShape::Box, {0.14f, 0.12f, 0.02f}, b.OnChest(0, 0.9f),
           {0.92f, 0.92f, 0.9f, 1});
    return b.Build();
}

}  // namespace game
