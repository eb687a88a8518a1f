#pragma once
// The models of the school's signs and of what lies about on its floors,
// built from parts (PartModel) and drawn like the characters' figures: the
// lettering of an exit sign, lit in its colour, and the wet-floor sign, the
// fallen chair, the pile of paper, the bucket and the backpack the level
// scatters. Each stands on its object's position, its front to its forward.
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Figure.h"
#include "game/content/LevelData.h"

namespace game::PropModels {

std::shared_ptr<const engine::FigureModel> Of(PropKind kind);
// "EXIT" lit in `colour` on both faces of a sign whose faces lie `depth`
// apart, centred on the object's position.
std::shared_ptr<const engine::FigureModel> ExitLettering(engine::Color colour, float depth);

}  // namespace game::PropModels
