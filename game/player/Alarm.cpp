/*
 * Throws the alarm clock: a ray from the player along the camera's view picks the landing point,
 * the clock template is placed above the player, and a tween moves the clock there in bouncing
 * hops. The flight runs on in the tween after SelfInteract returns.
 */
#include "game/player/Alarm.h"

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "game/player/CameraController.h"
#include "game/run/GlobalData.h"

namespace game {

using engine::Vector3;

// `forward` is expected to have length 1, since it is scaled by the throw distance.
Vector3 Alarm::LandingPoint(const IWorldQueries& world, Vector3 from, Vector3 forward, int obstacleMask) {
    if (auto hit = world.RaycastPoint(from, forward, kThrowDistance, obstacleMask)) return *hit;
    return from + forward * kThrowDistance;
}

Vector3 Alarm::FlightPoint(Vector3 start, Vector3 end, float t) {
    // The fraction of the current hop. With two bounces, t = 0.25 gives 0.5, the top of the first
    // hop, with a rise of 4 * 1 * 0.5 * 0.5 = 1; t = 0.5 gives 0, back on the line.
    const float hop = t * kBounces - std::floor(t * kBounces);
    // The last hop ends exactly on the ground.
    const float rise = t >= 1 ? 0 : 4 * kJumpHeight * hop * (1 - hop);
    return Vector3::LerpUnclamped(start, end, t) + Vector3::up() * rise;
}

void Alarm::CheckPeers(PeerCheck& check) const {
    check.Require(player, "player");
    check.Require(world, "world queries");
}

void Alarm::SelfInteract() const {
    const IPlayer* thrower = player.Get();
    const CameraController* camera = CameraController::Instance();
    const IWorldQueries* walls = world.Get();
    const GlobalData* config = GlobalData::Instance();
    if (!thrower || !camera || !walls || !config || !worldClock.build) {
        engine::Log::Error(
            "Alarm: cannot throw the clock without the player, camera, physics and clock template");
        return;
    }
    const Vector3 from = thrower->Position();
    const Vector3 landing =
        LandingPoint(*walls, from, camera->transform().forward(), config->npcVisionObstacleLayer);
    const Vector3 start = from + Vector3::up() * kStartHeight;
    engine::GameObject* clock = engine::Instantiate(worldClock, start, engine::Quaternion());
    engine::Ref<engine::GameObject> clockRef(clock);
    // Shared by the tween's getter and setter, which both outlive this call; each throw gets its
    // own.
    auto progress = std::make_shared<float>(0.f);
    engine::Engine::Instance().tweens().To<float>(
        clock, [progress] { return *progress; },
        [progress, clockRef, start, landing](float t) {
            *progress = t;
            // The clock may be destroyed while still in flight.
            if (engine::GameObject* c = clockRef.Get())
                c->transform().SetPosition(FlightPoint(start, landing, t));
        },
        1.f, kFlightSeconds);
}

}  // namespace game
