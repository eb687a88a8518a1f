#pragma once
// The bot's way with the bully, who blocks a hallway until he is given
// something. When his obstacle lies across the route ahead and the bot holds
// an item, it turns to him and gives him the one it can best spare as a
// player would: a tap on the item's slot, then on the interact button. Holding nothing, it goes round
// him by another hallway, or fetches something lying in the school to give
// him; routes through him cost more than their length, so it picks goals
// that do not lead through him.
#include <functional>
#include <optional>
#include <vector>

#include "app/headless/BotLook.h"
#include "app/headless/BotTouchScreen.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/nav/NavMesh.h"
#include "game/foundation/ItemIdentity.h"

namespace game {
class Bully;
class ItemObject;
}  // namespace game

namespace app {

class BotBully {
  public:
    // He is in the way when his obstacle lies across this many of the
    // route's next waypoints (a unit apart)...
    static constexpr int kLookAhead = 6;
    // ... with room for the player's body on either side of it.
    static constexpr float kBodyClearance = 0.6f;
    // What a route through him costs on top of its length, in metres.
    static constexpr float kBlockCost = 400;
    static constexpr float kFacingDegrees = 6;
    static constexpr float kGiveUpSeconds = 6;
    static constexpr float kSearchSeconds = 2;
    // Near enough to an item lying in the school for the loot scan to take it.
    static constexpr float kFetchReach = 0.8f;

    enum class Step {
        Clear,          // he is not in the way
        Giving,         // the bot is handing him something: it does nothing else
        NothingToGive,  // he blocks the way and the bot holds nothing (or cannot give it)
    };

    // Something lying in the school to give him, and the way to it.
    struct Fetch {
        game::ItemObject* item = nullptr;
        std::vector<engine::Vector3> route;
    };

    BotBully(BotTouchScreen& screen, BotLook& look) : screen_(screen), look_(look) {}

    // One frame of the walk along `ahead` (the route's next waypoints).
    Step Handle(engine::Vector3 position, const std::vector<engine::Vector3>& ahead, float now);
    // The extra cost of walking `route` while he blocks a hallway on it.
    float RouteCost(const std::vector<engine::Vector3>& route);
    // The shortest route from `from` to within `reach` of `to` that keeps
    // clear of his obstacle: the direct one when it does, else by way of a
    // patrol node; nothing when every way passes him.
    std::optional<std::vector<engine::Vector3>> RouteAround(engine::NavMesh& mesh, engine::Vector3 from,
                                                            engine::Vector3 to, float reach);
    // The nearest item lying in the school (of a kind `wanted` accepts,
    // when given) that can be fetched without passing him.
    std::optional<Fetch> ItemToFetch(engine::NavMesh& mesh, engine::Vector3 from,
                                     const std::function<bool(game::ItemIdentity)>& wanted = nullptr);

  private:
    // He, while his obstacle blocks a hallway.
    const game::Bully* Blocking(float now);
    // Whether `route` runs through his obstacle.
    bool Crosses(const std::vector<engine::Vector3>& route, float now);
    bool Give(engine::Vector3 position, engine::Vector3 bully, float now);

    BotTouchScreen& screen_;
    BotLook& look_;
    engine::Ref<game::Bully> bully_;
    float nextSearchAt_ = 0;
    float givingSince_ = -1;
    float nextTapAt_ = 0;
};

}  // namespace app
