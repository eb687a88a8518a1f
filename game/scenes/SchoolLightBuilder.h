#pragma once
// The school's ceiling lights: a Light with its colour and reach, and the
// lamp's look. Fixtures that may flicker carry the tag "FlickerLight" so the
// world code can give them their flicker.
#include <vector>

#include "engine/core/GameObject.h"
#include "game/scenes/LevelData.h"

namespace game {

class SchoolLightBuilder {
public:
    static constexpr const char* kFlickerTag = "FlickerLight";

    static std::vector<engine::GameObject*> Build(const LevelData& level, engine::Transform& root);
};

}  // namespace game
