#pragma once
// The pay phone, as the bot uses it. A coin rings it, and while it rings the
// head teacher heads home and pays no heed to doors or wrong answers (he
// still comes for a player he sees). So while he hunts and the bot carries a
// coin, a phone a short walk away, on a way that keeps clear of him, is worth
// the walk. Where the phone hangs is plain to see, as the doors are; how long
// it rings the bot does not know, so it does not ring again for a while.
#include <functional>
#include <optional>
#include <vector>

#include "app/headless/BotEvasion.h"
#include "engine/core/Engine.h"
#include "engine/math/Vector.h"
#include "engine/nav/NavMesh.h"

namespace app {

class BotPhone {
  public:
    // The longest walk to the phone, and the most a way there may risk on
    // top of its length (BotEvasion's cost).
    static constexpr float kWithin = 45;
    static constexpr float kMostRisk = 20;
    // He must stand this much farther from the phone than the bot's walk to it.
    static constexpr float kLead = 10;
    // Near enough for the look scan to find it on the wall.
    static constexpr float kReach = 1.4f;
    static constexpr float kRingAgainSeconds = 30;

    struct Way {
        engine::Vector3 phone;
        std::vector<engine::Vector3> route;
    };
    using RouteCost = std::function<float(const std::vector<engine::Vector3>&)>;

    // The way to go and ring it now; nothing when it would not help (he does
    // not hunt, no coin is carried, it was rung lately) or the way is too
    // long or too near him.
    std::optional<Way> WayToRing(engine::Engine& engine, engine::NavMesh& mesh, engine::Vector3 from,
                                 const BotEvasion& evasion, const RouteCost& cost, float now);
    void NoteRung(float now) { rungAt_ = now; }

  private:
    float rungAt_ = -1e9f;
};

}  // namespace app
