#pragma once
// The run's seams to the parts of the game that come later: the player, two
// classmates and the world's physics queries. Each later class implements
// its interface and registers itself in the slot below when it starts. Until
// something registers, callers skip the work that needs it and log it where a
// player would notice the gap.
#include <optional>
#include <string>

#include "engine/math/Vector.h"
#include "game/foundation/Peer.h"

namespace engine {
class GameObject;
}

namespace game {

class IPlayer {
  public:
    virtual ~IPlayer() = default;
    virtual engine::Vector3 Position() const = 0;
    // The body that walks the school (what a door records as its opener);
    // null once it is gone.
    virtual engine::GameObject* Body() const = 0;
    // Held in place by a classmate.
    virtual bool IsLocking() const = 0;
    // Scales the stamina that running costs, for `seconds` of game time.
    virtual void ChangeStatminaMultiplier(float multiplier, float seconds) = 0;
};

class IFirstPrize {
  public:
    virtual ~IFirstPrize() = default;
    // Turns away from the pinned player.
    virtual void Rotate() = 0;
};

class IPlaytime {
  public:
    virtual ~IPlaytime() = default;
    virtual void CutTheRope() = 0;
};

class IWorldQueries {
  public:
    virtual ~IWorldQueries() = default;
    // The first hit point of a ray no longer than `maxDistance` against the
    // layers of `layerMask`, or nothing.
    virtual std::optional<engine::Vector3> RaycastPoint(engine::Vector3 origin, engine::Vector3 direction,
                                                        float maxDistance, int layerMask) const = 0;
};

struct RunSeams {
    RunSeams() = delete;

    static inline Peer<IPlayer> Player;
    static inline Peer<IFirstPrize> FirstPrize;
    static inline Peer<IPlaytime> Playtime;
    static inline Peer<IWorldQueries> World;
};

}  // namespace game
