#include "app/headless/BotBully.h"

#include <cmath>

#include "app/headless/BotItemUse.h"
#include "app/headless/BotRoute.h"
#include "app/headless/BotSenses.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/npcs/Bully.h"

namespace app {

namespace {
constexpr int kTapFinger = 3;

bool NearRoute(const std::vector<engine::Vector3>& points, engine::Vector3 bully) {
    for (const engine::Vector3& point : points)
        if (BotRoute::FlatDistance(point, bully) < BotBully::kOnRoute) return true;
    return false;
}
}  // namespace

std::optional<engine::Vector3> BotBully::Blocking(float now) {
    if (!bully_ && now >= nextSearchAt_) {
        // He waits switched off until the first wrong answer; look again now and then.
        nextSearchAt_ = now + kSearchSeconds;
        const std::vector<game::Bully*> found =
            engine::Engine::Instance().FindObjectsOfType<game::Bully>(true);
        if (!found.empty()) bully_ = found.front();
    }
    const game::Bully* bully = bully_.Get();
    if (!bully || !bully->isActiveAndEnabled() || !bully->IsBlocking()) return std::nullopt;
    return bully->transform().position();
}

BotBully::Step BotBully::Handle(engine::Vector3 position, const std::vector<engine::Vector3>& ahead,
                                float now) {
    const std::optional<engine::Vector3> bully = Blocking(now);
    if (!bully || !NearRoute(ahead, *bully)) {
        givingSince_ = -1;
        return Step::Clear;
    }
    if (!BotSenses::AnyHeldSlot()) {
        givingSince_ = -1;
        return Step::NothingToGive;
    }
    if (givingSince_ < 0) givingSince_ = now;
    if (now - givingSince_ > kGiveUpSeconds) return Step::NothingToGive;
    return Give(position, *bully, now) ? Step::Giving : Step::NothingToGive;
}

bool BotBully::Give(engine::Vector3 position, engine::Vector3 bully, float now) {
    const float wanted = BotSenses::YawTowards(position, bully);
    const float view = BotSenses::ViewYaw();
    look_.TurnTowards(wanted, view, now);
    if (std::fabs(engine::Mathf::DeltaAngle(view, wanted)) > kFacingDegrees || now < nextTapAt_) return true;
    game::ItemSlot* slot = BotSenses::AnyHeldSlot();
    if (!slot) return false;
    nextTapAt_ = now + BotItemUse::kThumbSeconds;
    look_.Release();
    BotItemUse::TapTowards(screen_, kTapFinger, *slot);
    return true;
}

float BotBully::RouteCost(const std::vector<engine::Vector3>& route) {
    const std::optional<engine::Vector3> bully = Blocking(engine::Time::time());
    return bully && NearRoute(route, *bully) ? kBlockCost : 0;
}

}  // namespace app
