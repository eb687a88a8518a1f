/*
 * Scores routes and decides on running from what BotSenses reports this frame; it keeps no state,
 * so the caller passes in whether the bot runs.
 */
#include "app/headless/BotEvasion.h"

#include <optional>

#include "app/headless/BotRoute.h"
#include "app/headless/BotSenses.h"

namespace app::BotEvasion {

float RouteCost(const std::vector<engine::Vector3>& route) {
    float cost = BotRoute::Length(route);
    const std::optional<engine::Vector3> teacher = BotSenses::TeacherPosition();
    if (!teacher || !BotSenses::TeacherIsHunting()) return cost;
    // A 20 m route with three waypoints inside the clearance costs 20 + 3 * 4 = 32.
    for (const engine::Vector3& point : route)
        if (BotRoute::FlatDistance(point, *teacher) < kClearance) cost += kRiskCost;
    return cost;
}

bool ShouldRun(bool running) {
    const std::optional<float> distance = BotSenses::TeacherDistance();
    return BotSenses::TeacherIsHunting() && distance && *distance < (running ? kWalkBeyond : kRunWithin);
}

}  // namespace app::BotEvasion
