/*
 * Decides whether the bully's obstacle lies on a route and what the bot does about it: hand over
 * an item, walk round him, or fetch something to give. One crossing test underlies all of these,
 * and it finds nothing while he is absent or not blocking. The handover runs over many frames,
 * with its start and next tap time kept between calls.
 */
#include "app/headless/BotBully.h"

#include <cmath>

#include "app/headless/BotItemUse.h"
#include "app/headless/BotItems.h"
#include "app/headless/BotRoute.h"
#include "app/headless/BotSenses.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "game/cast/Bully.h"
#include "game/items/Inventory.h"
#include "game/items/ItemObject.h"
#include "game/run/GameplayCore.h"
#include "game/run/PatrolNode.h"

namespace app {

namespace {
constexpr int kTapFinger = 3;
constexpr float kWaypointSpacing = 1;
}  // namespace

const game::Bully* BotBully::Blocking(float now) {
    if (!bully_ && now >= nextSearchAt_) {
        // He waits switched off until the first wrong answer; look again now and then.
        nextSearchAt_ = now + kSearchSeconds;
        const std::vector<game::Bully*> found =
            engine::Engine::Instance().FindObjectsOfType<game::Bully>(true);
        if (!found.empty()) bully_ = found.front();
    }
    const game::Bully* bully = bully_.Get();
    return bully && bully->isActiveAndEnabled() && bully->IsBlocking() ? bully : nullptr;
}

// A waypoint inside the box is its own closest point, so its distance is 0 and it counts. Outside,
// one 0.5 from a side crosses and one 0.7 away does not.
bool BotBully::Crosses(const std::vector<engine::Vector3>& route, float now) {
    const game::Bully* bully = Blocking(now);
    const engine::GameObject* block = bully ? bully->obstacle.Get() : nullptr;
    const auto* box = block ? block->GetComponent<engine::BoxCollider>() : nullptr;
    if (!box) return false;
    // Waypoints a unit apart cannot step over an obstacle a unit deep with
    // the body's clearance on both sides.
    for (const engine::Vector3& point : route) {
        const engine::Vector3 chest = point + engine::Vector3(0, 1, 0);
        if (BotRoute::FlatDistance(box->ClosestPoint(chest), chest) < kBodyClearance) return true;
    }
    return false;
}

BotBully::Step BotBully::Handle(engine::Vector3 position, const std::vector<engine::Vector3>& ahead,
                                float now) {
    const game::Bully* bully = Blocking(now);
    if (!bully || !Crosses(ahead, now)) {
        givingSince_ = -1;
        return Step::Clear;
    }
    if (!BotSenses::AnyHeldSlot()) {
        givingSince_ = -1;
        return Step::NothingToGive;
    }
    // The clock starts once and runs on across taps; a clear way or empty hands reset it to -1.
    // Started at 100, the bot still tries at 106 and after that reports nothing to give for as
    // long as he blocks.
    if (givingSince_ < 0) givingSince_ = now;
    if (now - givingSince_ > kGiveUpSeconds) return Step::NothingToGive;
    return Give(position, bully->transform().position(), now) ? Step::Giving : Step::NothingToGive;
}

bool BotBully::Give(engine::Vector3 position, engine::Vector3 bully, float now) {
    const float wanted = BotSenses::YawTowards(position, bully);
    const float view = BotSenses::ViewYaw();
    look_.TurnTowards(wanted, view, now);
    // DeltaAngle wraps, so a view of 359 and a wanted 2 are 3 degrees apart. True here means the
    // handover is still under way, turning or waiting out the last tap.
    if (std::fabs(engine::Mathf::DeltaAngle(view, wanted)) > kFacingDegrees || now < nextTapAt_) return true;
    game::ItemSlot* slot = BotItems::SpareSlot();
    if (!slot) return false;
    nextTapAt_ = now + BotItemUse::kThumbSeconds;
    look_.Release();
    BotItemUse::TapTowards(screen_, kTapFinger, *slot);
    return true;
}

// Added to the length, this makes a 30 m route through him cost 430, so a clear one of 200 m is
// preferred.
float BotBully::RouteCost(const std::vector<engine::Vector3>& route) {
    return Crosses(route, engine::Time::time()) ? kBlockCost : 0;
}

std::optional<std::vector<engine::Vector3>> BotBully::RouteAround(engine::NavMesh& mesh, engine::Vector3 from,
                                                                  engine::Vector3 to, float reach) {
    const float now = engine::Time::time();
    const game::GameplayCore* core = game::GameplayCore::Instance();
    const std::optional<std::vector<engine::Vector3>> direct = BotRoute::Find(mesh, from, to, reach);
    if (!core || !direct || !Crosses(*direct, now)) return direct;
    // The direct route already stops within `reach`, so detours head for its last point and need
    // no reach of their own.
    const engine::Vector3 end = direct->back();
    std::optional<std::vector<engine::Vector3>> best;
    float bestLength = 0;
    for (const engine::Ref<game::PatrolNode>& ref : core->patrolNodes) {
        const game::PatrolNode* via = ref.Get();
        if (!via) continue;
        engine::NavPath first = mesh.FindPath(from, via->Position(), kWaypointSpacing);
        if (!first.ok() || first.waypoints.empty() || Crosses(first.waypoints, now)) continue;
        // Starting where the first leg really ended joins the two without a gap. This must come
        // before the first leg's waypoints are moved away below.
        engine::NavPath second = mesh.FindPath(first.waypoints.back(), end, kWaypointSpacing);
        if (!second.ok() || second.waypoints.empty() || Crosses(second.waypoints, now)) continue;
        std::vector<engine::Vector3> whole = std::move(first.waypoints);
        whole.insert(whole.end(), second.waypoints.begin(), second.waypoints.end());
        const float length = BotRoute::Length(whole);
        if (!best || length < bestLength) {
            best = std::move(whole);
            bestLength = length;
        }
    }
    // Still empty when each node's way crosses him or has no path.
    return best;
}

std::optional<BotBully::Fetch> BotBully::ItemToFetch(engine::NavMesh& mesh, engine::Vector3 from,
                                                     const std::function<bool(game::ItemIdentity)>& wanted) {
    const float now = engine::Time::time();
    std::optional<Fetch> best;
    float bestLength = 0;
    for (const engine::Ref<game::ItemObject>& ref : game::Inventory::initedItemObject) {
        game::ItemObject* item = ref.Get();
        if (!item || !item->isActiveAndEnabled()) continue;
        // With a filter, an object that carries no item is skipped, as there is no kind to test;
        // without one it stays a candidate.
        if (wanted && (!item->Item() || !wanted(item->Item()->Id()))) continue;
        auto route = BotRoute::Find(mesh, from, item->transform().position(), kFetchReach);
        if (!route || Crosses(*route, now)) continue;
        const float length = BotRoute::Length(*route);
        // bestLength means nothing until best is set, hence the first test. On equal lengths the
        // earlier item stays.
        if (!best || length < bestLength) {
            best = Fetch{item, std::move(*route)};
            bestLength = length;
        }
    }
    return best;
}

}  // namespace app
