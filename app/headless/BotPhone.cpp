/*
 * Weighs up a walk to the pay phone, with the cheap checks before the route search, and hands back
 * the phone's position with the route. It changes no state: the wait between rings runs from the
 * last NoteRung.
 */
#include "app/headless/BotPhone.h"

#include "app/headless/BotRoute.h"
#include "app/headless/BotSenses.h"
#include "game/world/PayPhone.h"

namespace app {

std::optional<BotPhone::Way> BotPhone::WayToRing(engine::Engine& engine, engine::NavMesh& mesh,
                                                 engine::Vector3 from, const BotEvasion& evasion,
                                                 const RouteCost& cost, float now) {
    if (!BotSenses::TeacherIsHunting() || now - rungAt_ < kRingAgainSeconds ||
        BotSenses::HeldCount(game::ItemIdentity::Coin) == 0)
        return std::nullopt;
    const auto phones = engine.FindObjectsOfType<game::PayPhone>();
    if (phones.empty()) return std::nullopt;
    const engine::Vector3 phone = phones.front()->transform().position();
    auto route = BotRoute::Find(mesh, from, phone, kReach);
    if (!route) return std::nullopt;
    const float length = BotRoute::Length(*route);
    // Cost less length leaves the risk alone: a way 30 long that costs 45 risks 15 and passes, one
    // that costs 55 risks 25 and does not.
    if (length > kWithin || cost(*route) - length > kMostRisk) return std::nullopt;
    // With no threat known this test is skipped. For a walk of 30 he must be at least 40 from the
    // phone.
    if (const std::optional<engine::Vector3> threat = evasion.Threat(now))
        if (BotRoute::FlatDistance(*threat, phone) < length + kLead) return std::nullopt;
    return Way{phone, std::move(*route)};
}

}  // namespace app
