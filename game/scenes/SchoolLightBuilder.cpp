/*
 * Makes one object per light of the level, carrying both the Light and the drawn lamp, and returns
 * them in the level's order. SchoolMachineBuilder::AddAutoLight later finds both components on
 * that same object, so they must not be split.
 */
#include "game/scenes/SchoolLightBuilder.h"

#include "engine/render/Renderers.h"

namespace game {

std::vector<engine::GameObject*> SchoolLightBuilder::Build(const LevelData& level, engine::Transform& root) {
    engine::Transform& group = engine::CreateGameObject("Lights", &root)->transform();
    std::vector<engine::GameObject*> lights;
    for (const LevelLight& data : level.lights) {
        engine::GameObject* object = engine::CreateGameObject(data.id, &group);
        object->transform().SetPosition(data.position);
        auto* light = object->AddComponent<engine::Light>();
        light->color = data.colour;
        light->range = data.range;
        light->intensity = data.intensity;
        light->isStatic = true;
        // The lamp itself: a flat panel just under the ceiling.
        auto* lamp = object->AddComponent<engine::MeshRenderer>();
        lamp->size = {1.2f, 0.08f, 0.4f};
        // The panel is 0.08 thick, so it spans 0.12 to 0.20 above the light's own position.
        lamp->offset = {0, 0.16f, 0};
        lamp->material = "light";
        lamp->color = data.colour;
        lights.push_back(object);
    }
    return lights;
}

}  // namespace game
