#pragma once
// A small solid model built from parts (boxes, balls, rods, cones) on a
// figure's root joint, for the things of the school that never pose: the
// items, the notebooks, the signs and what lies on the floor. The renderer
// draws and lights it like a character's figure, so it keeps its shape from
// every side. Offsets are from the object's position, y up from the floor, z
// out of its front.
#include <memory>
#include <string>

#include "engine/render/Figure.h"

namespace game {

class PartModel {
  public:
    // Every size and offset given is multiplied by `scale`.
    explicit PartModel(std::string name, float scale = 1);
    PartModel& Part(engine::FigureShape shape, engine::Vector3 size, engine::Vector3 centre,
                    engine::Color colour, engine::Vector3 euler = {});
    // The same, drawn at full colour whatever the light (a lit sign).
    PartModel& Glow(engine::FigureShape shape, engine::Vector3 size, engine::Vector3 centre,
                    engine::Color colour, engine::Vector3 euler = {});
    std::shared_ptr<const engine::FigureModel> Build() const;

  private:
    engine::FigureModel model_;
    float scale_ = 1;
    float top_ = 0.05f, reach_ = 0;
};

// Draws `model` at `object`, standing still.
engine::FigureRenderer* AttachModel(engine::GameObject& object,
                                    std::shared_ptr<const engine::FigureModel> model);

}  // namespace game
