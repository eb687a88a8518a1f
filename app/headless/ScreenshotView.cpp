#include "app/headless/ScreenshotView.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderers.h"
#include "game/player/PlayerController.h"

namespace app {

namespace {

constexpr float kDegrees = 180.f / 3.14159265f;

void CollectLooks(engine::Transform& at, std::vector<engine::MeshRenderer*>& looks) {
    for (engine::MeshRenderer* look : at.gameObject().GetComponents<engine::MeshRenderer>())
        looks.push_back(look);
    for (int i = 0; i < at.childCount(); ++i) CollectLooks(*at.GetChild(i), looks);
}

// The renderer's camera: our world is left-handed (+Z forward), OpenGL's view
// space looks down -Z.
glm::mat4 ViewProjection(const engine::Camera& camera, float aspect) {
    const engine::Transform& t = camera.transform();
    const glm::mat4 view =
        glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) *
        glm::inverse(glm::translate(glm::mat4(1), glm::vec3(t.position())) * glm::mat4_cast(t.rotation().q));
    return glm::perspective(glm::radians(camera.fieldOfView), aspect, camera.nearClip, camera.farClip) * view;
}

}  // namespace

std::vector<std::string> ScreenshotView::Spots(const game::LevelData& level) {
    std::vector<std::string> spots;
    for (const game::LevelVendingMachine& machine : level.machines.vendingMachines)
        spots.push_back(machine.spot.id);
    for (const game::LevelSpot* spot :
         {&level.machines.payPhone, &level.machines.cassettePlayer, &level.machines.emergencyButton})
        spots.push_back(spot->id);
    for (const auto* list : {&level.notebooks, &level.exits})
        for (const game::LevelSpot& spot : *list) spots.push_back(spot.id);
    return spots;
}

std::optional<std::string> ScreenshotView::RefuseSpot(const game::LevelData& level, const std::string& spot) {
    const std::vector<std::string> spots = Spots(level);
    if (std::find(spots.begin(), spots.end(), spot) != spots.end()) return std::nullopt;
    std::string names;
    for (const std::string& name : spots) names += (names.empty() ? "" : ", ") + name;
    return "--view " + spot + ": the school has no such spot; it has " + names;
}

bool ScreenshotView::StandBefore(engine::Engine& engine, const std::string& spot, float distance) {
    game::PlayerController* player = game::PlayerController::Instance();
    engine::GameObject* target = engine.Find(spot);
    if (!player || !game::PlayerController::Player() || !target || !player->cameraController) return false;
    const engine::Transform& at = target->transform();
    const engine::Vector3 out = at.forward();
    const engine::Vector3 feet{at.position().x + out.x * distance, 0, at.position().z + out.z * distance};
    game::PlayerController::Player()->transform().SetPosition(feet);
    player->cameraController->target()->SetLocalEulerAngles({0, std::atan2(-out.x, -out.z) * kDegrees, 0});
    return true;
}

std::optional<ScreenBox> ScreenshotView::BoxOf(engine::Engine& engine, const std::string& object, int width,
                                               int height) {
    engine::GameObject* target = engine.Find(object);
    const engine::Camera* camera = engine::Camera::main();
    if (!target || !camera || width <= 0 || height <= 0) return std::nullopt;
    std::vector<engine::MeshRenderer*> looks;
    CollectLooks(target->transform(), looks);
    const glm::mat4 viewProjection = ViewProjection(*camera, float(width) / float(height));
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const engine::MeshRenderer* look : looks)
        for (int corner = 0; corner < 8; ++corner) {
            const engine::Vector3 local{look->offset.x + look->size.x * ((corner & 1) ? 0.5f : -0.5f),
                                        look->offset.y + look->size.y * ((corner & 2) ? 0.5f : -0.5f),
                                        look->offset.z + look->size.z * ((corner & 4) ? 0.5f : -0.5f)};
            const glm::vec4 clip =
                viewProjection * glm::vec4(glm::vec3(look->transform().TransformPoint(local)), 1);
            if (clip.w <= 0) continue;  // behind the camera
            const float sx = (clip.x / clip.w * 0.5f + 0.5f) * float(width);
            const float sy = (0.5f - clip.y / clip.w * 0.5f) * float(height);
            x0 = std::min(x0, sx), x1 = std::max(x1, sx), y0 = std::min(y0, sy), y1 = std::max(y1, sy);
        }
    x0 = std::max(x0, 0.f), y0 = std::max(y0, 0.f);
    x1 = std::min(x1, float(width)), y1 = std::min(y1, float(height));
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return ScreenBox{int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
}

}  // namespace app
