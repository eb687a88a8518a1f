/*
 * Sets up and detects the moment the sweeper takes hold of the player. IntoTheSweepersWay is meant
 * to be called each frame until it returns true: it wakes the other characters, then puts the
 * player just ahead of the machine. Taking hold is left to the game, and Carried sees it by
 * comparing what the player is locked to with the machine's transform.
 */
#include "app/headless/CarriedView.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "game/cast/Sweeper.h"
#include "game/player/PlayerController.h"
#include "game/run/GameplayCore.h"

namespace app {

namespace {
// Within the machine's reach straight ahead (its brush starts 1.3 out).
constexpr float kInItsWay = 1.2f;

game::Sweeper* TheSweeper(engine::Engine& engine) {
    const std::vector<game::Sweeper*> machines = engine.FindObjectsOfType<game::Sweeper>();
    return machines.empty() ? nullptr : machines.front();
}
}  // namespace

bool CarriedView::IntoTheSweepersWay(engine::Engine& engine) {
    game::Character* body = game::PlayerController::Player();
    game::GameplayCore* core = game::GameplayCore::Instance();
    if (!body || !core) return false;
    // Asked before anything is moved, so a player already held is not set down in front of the
    // machine again.
    if (Carried(engine)) return true;
    if (engine::GameObject* others = core->otherCharacterContainer.Get()) others->SetActive(true);
    game::Sweeper* machine = TheSweeper(engine);
    if (!machine) return false;
    const engine::Transform& at = machine->transform();
    const engine::Vector3 ahead = at.position() + at.forward() * kInItsWay;
    // Only x and z follow the machine; the body keeps its own height. With the machine at (10, 0,
    // 5) facing +Z, the player goes to x 10, z 6.2.
    body->transform().SetPosition({ahead.x, body->transform().position().y, ahead.z});
    // Still false after the move: the hold shows in a later call, once the machine has acted.
    return false;
}

engine::GameObject* CarriedView::Holder(engine::Engine& engine) {
    game::Sweeper* machine = TheSweeper(engine);
    return machine ? &machine->gameObject() : nullptr;
}

bool CarriedView::Carried(engine::Engine& engine) {
    const game::Character* body = game::PlayerController::Player();
    const game::Sweeper* machine = TheSweeper(engine);
    // Being locked to something else does not count, and without a machine the answer is false.
    return body && machine && body->LockToTarget() == &machine->transform();
}

}  // namespace app
