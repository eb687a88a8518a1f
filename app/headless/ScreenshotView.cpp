/*
 * Puts the player in front of a named object of the level and works out which pixels an object
 * covers in the picture. A view is a spot's id or a piece of furniture's name, with an optional
 * ":behind" ending that SpotOf splits off, so checking, placing and measuring all look for the
 * same name. RefuseSpot needs only the level data and can run before any play, while StandBefore
 * needs the live objects and reports false until they exist, so it can be tried again each frame.
 * BoxOf finds an object by name and leaves the measuring to BoxAround, which projects the boxes
 * that CollectLooks gathers.
 */
#include "app/headless/ScreenshotView.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <utility>
#include <vector>

#include "app/render/WorldRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Figure.h"
#include "engine/render/Renderers.h"
#include "game/player/PlayerController.h"

namespace app {

namespace {

constexpr float kDegrees = 180.f / 3.14159265f;

// A box of a look in its object's space.
struct LookBox {
    // Borrowed from the scene, so a LookBox must not outlive the object it came from. `size` holds
    // full edge lengths, not halves.
    const engine::Transform* transform;
    engine::Vector3 centre, size;
};

// The boxes of every look of `at` and its children: a box drawn as it is, a
// figure or a part model as the cube of its height standing on its feet.
void CollectLooks(engine::Transform& at, std::vector<LookBox>& looks) {
    // Each look keeps its own transform, so boxes from different depths of the tree can share one
    // list without being converted to the root's space.
    for (engine::MeshRenderer* look : at.gameObject().GetComponents<engine::MeshRenderer>())
        looks.push_back({&look->transform(), look->offset, look->size});
    for (engine::FigureRenderer* figure : at.gameObject().GetComponents<engine::FigureRenderer>())
        if (figure->model) {
            // A height of 2 gives a cube centred at y 1, reaching from 0 to 2 upwards and from -1
            // to 1 sideways. A figure without a model has no height to go by and is left out.
            const float h = figure->model->height;
            looks.push_back({&figure->transform(), {0, h / 2, 0}, {h, h, h}});
        }
    for (int i = 0; i < at.childCount(); ++i) CollectLooks(*at.GetChild(i), looks);
}

constexpr std::string_view kBehind = ":behind";

// The spot a view names, and whether it is seen from behind.
std::pair<std::string, bool> SpotOf(const std::string& view) {
    // "desk 87:behind" gives "desk 87" and true; a name without the ending comes back whole, with
    // false.
    if (view.ends_with(kBehind)) return {view.substr(0, view.size() - kBehind.size()), true};
    return {view, false};
}

}  // namespace

// The order here is the order in which RefuseSpot lists the names. Furniture is left out and
// checked by IsFurniture instead.
std::vector<std::string> ScreenshotView::Spots(const game::LevelData& level) {
    std::vector<std::string> spots;
    for (const game::LevelVendingMachine& machine : level.machines.vendingMachines)
        spots.push_back(machine.spot.id);
    for (const game::LevelSpot* spot :
         {&level.machines.payPhone, &level.machines.cassettePlayer, &level.machines.emergencyButton})
        spots.push_back(spot->id);
    for (const auto* list : {&level.notebooks, &level.exits})
        for (const game::LevelSpot& spot : *list) spots.push_back(spot.id);
    for (const game::LevelDoor& door : level.doors) spots.push_back(door.id);
    return spots;
}

namespace {
// Whether `name` is a piece of furniture as the school names it: its kind and
// its place in the level's list ("desk 87").
bool IsFurniture(const game::LevelData& level, const std::string& name) {
    // The number is the index in the whole furniture list, counted from 0, not a count within the
    // kind: "desk 87" fits only if entry 87 is a desk. The text is compared whole, so "desk 087"
    // does not fit.
    for (std::size_t i = 0; i < level.furniture.size(); ++i)
        if (name == std::string(game::kFurnitureKindNames[static_cast<int>(level.furniture[i].kind)]) + " " +
                        std::to_string(i))
            return true;
    return false;
}
}  // namespace

// An empty result means the view is accepted; a string is the message to print. The ending is
// stripped for the check, but the message quotes the view as it was given.
std::optional<std::string> ScreenshotView::RefuseSpot(const game::LevelData& level, const std::string& view) {
    const std::string spot = SpotOf(view).first;
    const std::vector<std::string> spots = Spots(level);
    if (std::find(spots.begin(), spots.end(), spot) != spots.end() || IsFurniture(level, spot))
        return std::nullopt;
    std::string names;
    for (const std::string& name : spots) names += (names.empty() ? "" : ", ") + name;
    return "--view " + view + ": the school has no such spot; it has " + names +
           ", and its furniture by kind and number (\"desk 87\")";
}

bool ScreenshotView::StandBefore(engine::Engine& engine, const std::string& spot, float distance) {
    game::PlayerController* player = game::PlayerController::Instance();
    const auto [name, behind] = SpotOf(spot);
    engine::GameObject* target = engine.Find(name);
    // Nothing has been moved yet when this gives up, so a later call starts afresh.
    if (!player || !game::PlayerController::Player() || !target || !player->cameraController) return false;
    const engine::Transform& at = target->transform();
    const engine::Vector3 out = at.forward() * (behind ? -1.f : 1.f);
    // The target's own height is dropped and the feet go to y 0. For a target at (10, 1, 5) facing
    // +x and a distance of 3.2, the player stands at (13.2, 0, 5), or at (6.8, 0, 5) from behind.
    const engine::Vector3 feet{at.position().x + out.x * distance, 0, at.position().z + out.z * distance};
    game::PlayerController::Player()->transform().SetPosition(feet);
    // Looks back along -out, with the yaw measured from +z towards +x: for `out` along +x that is
    // -90 degrees. Pitch and roll are set to 0, so the view is level.
    player->cameraController->target()->SetLocalEulerAngles({0, std::atan2(-out.x, -out.z) * kDegrees, 0});
    return true;
}

std::optional<ScreenBox> ScreenshotView::BoxOf(engine::Engine& engine, const std::string& object, int width,
                                               int height) {
    engine::GameObject* target = engine.Find(SpotOf(object).first);
    if (!target) return std::nullopt;
    return BoxAround(*target, width, height);
}

std::optional<ScreenBox> ScreenshotView::BoxAround(engine::GameObject& object, int width, int height) {
    const engine::Camera* camera = engine::Camera::main();
    // A height of 0 would divide by zero in the aspect ratio below.
    if (!camera || width <= 0 || height <= 0) return std::nullopt;
    std::vector<LookBox> looks;
    CollectLooks(object.transform(), looks);
    const glm::mat4 viewProjection = WorldRenderer::ViewProjection(*camera, float(width) / float(height));
    // Starts inside out, so the first corner sets all four edges. If no corner counts, it stays
    // that way and the emptiness test at the end returns nothing.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const LookBox& look : looks)
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of `corner` choose the side on x, y and z: corner 5 is binary 101, so
            // +x, -y, +z.
            const engine::Vector3 local{look.centre.x + look.size.x * ((corner & 1) ? 0.5f : -0.5f),
                                        look.centre.y + look.size.y * ((corner & 2) ? 0.5f : -0.5f),
                                        look.centre.z + look.size.z * ((corner & 4) ? 0.5f : -0.5f)};
            const glm::vec4 clip =
                viewProjection * glm::vec4(glm::vec3(look.transform->TransformPoint(local)), 1);
            // Dividing by such a w would fail or mirror the point, so the corner is dropped and
            // the others still count.
            if (clip.w <= 0) continue;  // behind the camera
            const float sx = (clip.x / clip.w * 0.5f + 0.5f) * float(width);
            // Clip space points up while pixel rows count down from the top, hence the flipped
            // sign: in a height of 600, a y of 0.5 after the divide lands on row 150.
            const float sy = (0.5f - clip.y / clip.w * 0.5f) * float(height);
            x0 = std::min(x0, sx), x1 = std::max(x1, sx), y0 = std::min(y0, sy), y1 = std::max(y1, sy);
        }
    // Cutting to the picture turns a box wholly outside it inside out: x from 820 to 900 in a
    // width of 800 becomes 820 to 800, which the test below rejects.
    x0 = std::max(x0, 0.f), y0 = std::max(y0, 0.f);
    x1 = std::min(x1, float(width)), y1 = std::min(y1, float(height));
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return ScreenBox{int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
}

}  // namespace app
