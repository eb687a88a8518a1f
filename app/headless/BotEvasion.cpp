/*
 * Turns what the awareness knows of the teacher into answers about danger, running and the price
 * of a route. Threat is the gate for the checks on him: it gives a position only while he hunts
 * and the estimate is at most 30 seconds old. A value from it also proves that
 * awareness_.teacher() is set, which is why later lines dereference that unchecked. Only the doors
 * and the wrong answers are stored here; the rest is worked out afresh on each call.
 */
#include "app/headless/BotEvasion.h"

#include <algorithm>
#include <cmath>

#include "app/headless/BotRoute.h"
#include "app/headless/BotSenses.h"

namespace app {

namespace {
constexpr float kWrongSpotReach = 8;
constexpr float kWrongSpotSeconds = 40;
// What was seen or heard longer ago than this says little about where he is now.
constexpr float kDangerSeconds = 8;
constexpr float kRunSeconds = 10;
constexpr float kPrincipalSeconds = 3;
// A classmate seen longer ago than this has walked on.
constexpr float kClassmateSeconds = 8;
}  // namespace

void BotEvasion::NoteWrongAnswer(engine::Vector3 spot, float now) {
    // Expired spots are dropped only when a new one arrives, so RouteCost has to check their age
    // again.
    std::erase_if(wrongSpots_, [now](const WrongSpot& s) { return now - s.time > kWrongSpotSeconds; });
    wrongSpots_.push_back({spot, now});
}

std::optional<engine::Vector3> BotEvasion::Threat(float now) const {
    const std::optional<BotAwareness::Estimate>& teacher = awareness_.teacher();
    if (!BotSenses::TeacherIsHunting() || !teacher || now - teacher->time > kForgetSeconds)
        return std::nullopt;
    return teacher->position;
}

std::optional<float> BotEvasion::NearestHeMayBe(engine::Vector3 position, float now) const {
    const std::optional<engine::Vector3> threat = Threat(now);
    if (!threat) return std::nullopt;
    // Takes the faster of his hunting pace and his observed speed, so a slow sighting does not
    // shrink the ground he may have covered. Known 60 m away 4 seconds ago, at pace 5 he may be 40
    // m off; carried along at 10, only 20.
    const float pace = std::max(kTeacherPace, awareness_.teacherVelocity().Magnitude());
    const float walked = (now - awareness_.teacher()->time) * pace;
    return std::max(0.f, BotRoute::FlatDistance(position, *threat) - walked);
}

bool BotEvasion::InDanger(engine::Vector3 position, float now) const {
    const std::optional<engine::Vector3> threat = Threat(now);
    if (!threat) return false;
    // In view, the plain distance decides. Out of view, the ground he may have walked is taken off
    // first: 20 m left is danger by itself, 40 m only if he closes at more than 3 m a second.
    if (awareness_.SeesTeacher()) return BotRoute::FlatDistance(position, *threat) < kSeenDangerWithin;
    if (now - awareness_.teacher()->time > kDangerSeconds || awareness_.teacher()->far) return false;
    const float near = *NearestHeMayBe(position, now);
    return near < kDangerWithin ||
           (near < kClosingDangerWithin && ClosingSpeed(position, now) > kClosingFast);
}

float BotEvasion::ClosingSpeed(engine::Vector3 position, float now) const {
    const std::optional<engine::Vector3> threat = Threat(now);
    if (!threat) return 0;
    engine::Vector3 towards = position - *threat;
    towards.y = 0;
    const float distance = towards.Magnitude();
    // Positive when he comes nearer, negative when he moves off. The length check avoids a
    // division by zero when he stands on the spot itself.
    return distance > 1e-3f ? engine::Vector3::Dot(awareness_.teacherVelocity(), towards / distance) : 0;
}

float BotEvasion::RouteCost(const std::vector<engine::Vector3>& route, float now) const {
    float cost = BotRoute::Length(route);
    if (!BotSenses::TeacherIsHunting()) return cost;
    if (const std::optional<engine::Vector3> threat = Threat(now)) {
        // An old estimate still counts, for less.
        const float weight = std::clamp(1 - (now - awareness_.teacher()->time) / kForgetSeconds, 0.3f, 1.f);
        for (const engine::Vector3& point : route) {
            const float d = BotRoute::FlatDistance(point, *threat);
            // Grows evenly from nothing at 25 m to the full 8 beside him. A waypoint 10 m from an
            // estimate 15 seconds old has weight 0.5 and adds 0.5 * 8 * 15 / 25 = 2.4 metres.
            if (d < kClearance) cost += weight * kNearCost * (kClearance - d) / kClearance;
        }
    }
    const float doorCost = BotSenses::HeldCount(game::ItemIdentity::Spray) > 0 ? kSprayStopCost : kDoorCost;
    for (const engine::Ref<game::Door>& ref : doors_) {
        const game::Door* door = ref.Get();
        if (!door || door->IsSilent()) continue;
        const engine::Vector3 at = door->transform().position();
        // A door is charged once however many waypoints lie near it, while classmates and wrong
        // spots below charge for each waypoint in reach.
        if (std::any_of(route.begin(), route.end(), [&](const engine::Vector3& p) {
                return BotRoute::FlatDistance(p, at) < kThroughDoor;
            }))
            cost += doorCost;
    }
    for (const BotAwareness::Classmate& classmate : awareness_.classmates()) {
        if (now - classmate.time > kClassmateSeconds) continue;
        for (const engine::Vector3& point : route)
            if (BotRoute::FlatDistance(point, classmate.position) < classmate.keepAway)
                cost += kClassmateCost;
    }
    for (const WrongSpot& spot : wrongSpots_) {
        if (now - spot.time > kWrongSpotSeconds) continue;
        for (const engine::Vector3& point : route)
            if (BotRoute::FlatDistance(point, spot.at) < kWrongSpotReach) cost += kWrongSpotCost;
    }
    return cost;
}

game::Door* BotEvasion::LoudDoorAlong(const std::vector<engine::Vector3>& ahead) const {
    // Waypoints form the outer loop so that the door met first on the way wins, not the first one
    // in doors_.
    for (const engine::Vector3& point : ahead)
        for (const engine::Ref<game::Door>& ref : doors_) {
            game::Door* door = ref.Get();
            if (door && !door->IsSilent() && !door->IsOpening() &&
                BotRoute::FlatDistance(point, door->transform().position()) < kThroughDoor)
                return door;
        }
    return nullptr;
}

bool BotEvasion::ShouldRun(engine::Vector3 position, bool running, float now) const {
    // Running where the principal can see means detention.
    if (awareness_.SawPrincipalWithin(kPrincipalSeconds, now)) return false;
    const std::optional<float> near = NearestHeMayBe(position, now);
    // A dot on the radar's rim says he is farther off than that: no hurry.
    if (!near || now - awareness_.teacher()->time > kRunSeconds || awareness_.teacher()->far) return false;
    // At 50 m a running bot goes on running and a walking one goes on walking.
    return *near < (running ? kWalkBeyond : kRunWithin);
}

}  // namespace app
