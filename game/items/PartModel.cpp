/*
 * Gathers scaled parts into one figure model and measures them on the way. Part and Glow return
 * the builder for chaining and keep the running bounds, which Build turns into the model's height
 * and face point. AttachModel hands a finished model to a new renderer on an object.
 */
#include "game/items/PartModel.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

PartModel::PartModel(std::string name, float scale) : scale_(scale) {
    model_.name = std::move(name);
}

PartModel& PartModel::Part(engine::FigureShape shape, engine::Vector3 size, engine::Vector3 centre,
                           engine::Color colour, engine::Vector3 euler) {
    size *= scale_;
    centre *= scale_;
    engine::FigurePart part;
    part.joint = engine::FigureJoint::Hips;
    part.shape = shape;
    part.size = size;
    part.offset = centre;
    part.euler = euler;
    part.color = colour;
    model_.parts.push_back(part);
    // Half the longest side stands for the part's extent in every direction, whatever its euler. A
    // rod 0.26 wide at scale 1.5 becomes 0.39, so half is 0.195; centred at height 0.195 it gives
    // a top_ of 0.39.
    const float half = std::max({size.x, size.y, size.z}) * 0.5f;
    top_ = std::max(top_, centre.y + half);
    reach_ = std::max({reach_, std::fabs(centre.x) + half, std::fabs(centre.z) + half});
    return *this;
}

PartModel& PartModel::Glow(engine::FigureShape shape, engine::Vector3 size, engine::Vector3 centre,
                           engine::Color colour, engine::Vector3 euler) {
    // Part does the scaling, so size and centre go on unscaled here.
    Part(shape, size, centre, colour, euler);
    model_.parts.back().glows = true;
    return *this;
}

std::shared_ptr<const engine::FigureModel> PartModel::Build() const {
    // A copy, so parts added to the builder later leave this model as it is.
    auto model = std::make_shared<engine::FigureModel>(model_);
    // The renderer keeps a figure whose middle, with a reach of its height,
    // is in view: a wide, low model counts as tall as it is wide.
    model->height = std::max(top_, reach_ * 2);
    model->face = {0, top_ * 0.5f, 0};
    return model;
}

engine::FigureRenderer* AttachModel(engine::GameObject& object,
                                    std::shared_ptr<const engine::FigureModel> model) {
    auto* figure = object.AddComponent<engine::FigureRenderer>();
    figure->model = std::move(model);
    return figure;
}

}  // namespace game
