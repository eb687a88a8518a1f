#pragma once
// The school's ceiling lights: a Light with its colour and reach, and the
// lamp's look. The game gives each its flicker (AutoLight).
#include <vector>

#include "engine/core/GameObject.h"
#include "game/content/LevelData.h"

namespace game {

class SchoolLightBuilder {
  public:
    static std::vector<engine::GameObject*> Build(const LevelData& level, engine::Transform& root);
};

}  // namespace game
