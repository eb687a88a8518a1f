#pragma once
// The bot's way with the bully, who blocks a hallway until he is given
// something. When he stands in the way of its walk and it holds an item, the
// bot turns to him and gives him one as a player would: a tap on the item's
// slot, then on the interact button. Holding nothing, it leaves that way for
// another; routes past him cost more than their length, so it picks goals
// that do not lead through him.
#include <optional>
#include <vector>

#include "app/headless/BotLook.h"
#include "app/headless/BotTouchScreen.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace game {
class Bully;
}

namespace app {

class BotBully {
  public:
    // He is in the way when he stands this near the route ahead...
    static constexpr float kOnRoute = 3;
    // ... within this many of its next waypoints (a unit apart).
    static constexpr int kLookAhead = 6;
    // What a route through him costs on top of its length, in metres.
    static constexpr float kBlockCost = 400;
    static constexpr float kFacingDegrees = 6;
    static constexpr float kGiveUpSeconds = 6;
    static constexpr float kSearchSeconds = 2;

    enum class Step {
        Clear,          // he is not in the way
        Giving,         // the bot is handing him something: it does nothing else
        NothingToGive,  // he blocks the way and the bot holds nothing
    };

    BotBully(BotTouchScreen& screen, BotLook& look) : screen_(screen), look_(look) {}

    // One frame of the walk along `ahead` (the route's next waypoints).
    Step Handle(engine::Vector3 position, const std::vector<engine::Vector3>& ahead, float now);
    // The extra cost of walking `route` while he blocks a hallway on it.
    float RouteCost(const std::vector<engine::Vector3>& route);

  private:
    // Where he blocks a hallway now, as a player sees him standing there.
    std::optional<engine::Vector3> Blocking(float now);
    bool Give(engine::Vector3 position, engine::Vector3 bully, float now);

    BotTouchScreen& screen_;
    BotLook& look_;
    engine::Ref<game::Bully> bully_;
    float nextSearchAt_ = 0;
    float givingSince_ = -1;
    float nextTapAt_ = 0;
};

}  // namespace app
