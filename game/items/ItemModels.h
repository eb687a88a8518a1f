#pragma once
// What the items look like lying in the school: small models built from parts
// (PartModel), so an item keeps its shape from every side instead of a
// picture turning to the camera. Each stands on its object's position and
// faces its forward; an item is half as large again as life, so a key or a
// coin still shows on the floor from eye height.
#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Figure.h"

namespace game::ItemModels {

// The models the item catalogue may name.
bool Knows(std::string_view model);
// The model of that name, or null when there is none.
std::shared_ptr<const engine::FigureModel> Of(std::string_view model);
// A closed exercise book lying flat, its cover in `cover`.
std::shared_ptr<const engine::FigureModel> Notebook(engine::Color cover);

}  // namespace game::ItemModels
