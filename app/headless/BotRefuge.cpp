#include "app/headless/BotRefuge.h"

#include <algorithm>

#include "app/headless/BotRoute.h"
#include "game/cast/SightLine.h"
#include "game/run/GameplayCore.h"
#include "game/run/PatrolNode.h"

namespace app::BotRefuge {

namespace {
// Spots farther than this are too long a walk with him about.
constexpr float kSearchRadius = 60;
// A spot must gain at least this much distance from him, and lie this far off.
constexpr float kMinGain = 12;
constexpr float kMinAway = 30;
constexpr float kReach = 1.5f;
constexpr float kHiddenBonus = 20;
// Metres of distance from him a metre of walking is worth giving up.
constexpr float kWalkWeight = 0.3f;
constexpr float kEyes = 1.6f;
// The first waypoints (a unit apart) of a way to a refuge, and what each
// metre they bring the bot nearer him costs.
constexpr size_t kFirstSteps = 12;
constexpr float kTowardsWeight = 3;

// How much nearer him the route's first steps take the bot, at worst.
float Towards(const std::vector<engine::Vector3>& route, engine::Vector3 threat, float here) {
    float worst = 0;
    for (size_t i = 0; i < route.size() && i < kFirstSteps; ++i)
        worst = std::max(worst, here - BotRoute::FlatDistance(route[i], threat));
    return worst;
}
}  // namespace

bool SeenFrom(engine::Vector3 threat, engine::Vector3 spot) {
    const engine::Vector3 up(0, kEyes, 0);
    return game::SightLine::IsClear(threat + up, spot + up);
}

std::optional<Spot> Choose(engine::NavMesh& mesh, engine::Vector3 from, engine::Vector3 threat,
                           const RouteCost& cost) {
    const game::GameplayCore* core = game::GameplayCore::Instance();
    if (!core) return std::nullopt;
    const float here = BotRoute::FlatDistance(from, threat);
    std::optional<Spot> best;
    float bestScore = 0;
    for (const engine::Ref<game::PatrolNode>& ref : core->patrolNodes) {
        const game::PatrolNode* node = ref.Get();
        if (!node) continue;
        const engine::Vector3 point = node->Position();
        const float away = BotRoute::FlatDistance(point, threat);
        if (BotRoute::FlatDistance(from, point) > kSearchRadius || away < here + kMinGain || away < kMinAway)
            continue;
        auto route = BotRoute::Find(mesh, from, point, kReach);
        if (!route) continue;
        const float length = BotRoute::Length(*route);
        const float risk = cost(*route) - length + kTowardsWeight * Towards(*route, threat, here);
        const bool hidden = !SeenFrom(threat, point);
        const float score = away + (hidden ? kHiddenBonus : 0) - kWalkWeight * length - risk;
        if (!best || score > bestScore) {
            best = Spot{point, std::move(*route), hidden};
            bestScore = score;
        }
    }
    return best;
}

}  // namespace app::BotRefuge
