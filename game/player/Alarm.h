#pragma once
// Throws a ringing alarm clock ahead of the player, to lure the head teacher.
#include "engine/core/Scene.h"
#include "game/foundation/Peer.h"
#include "game/foundation/PeerCheck.h"
#include "game/items/SelfInteractItem.h"
#include "game/ports/IPlayer.h"
#include "game/ports/IWorldQueries.h"

namespace game {

class Alarm : public SelfInteractItem, public INeedsPeers {
  public:
    // The clock placed in the world; set by the scene that builds the clock.
    engine::Prefab worldClock;
    // Who throws it, and the walls it may hit; handed over with each game scene.
    Peer<IPlayer> player;
    Peer<IWorldQueries> world;

    static constexpr float kThrowDistance = 3;
    static constexpr float kStartHeight = 2;
    static constexpr float kJumpHeight = 1;
    static constexpr int kBounces = 2;
    static constexpr float kFlightSeconds = 1;

    // Where the clock lands: the first wall along `forward` within the throw
    // distance, otherwise the full throw ahead.
    static engine::Vector3 LandingPoint(const IWorldQueries& world, engine::Vector3 from,
                                        engine::Vector3 forward, int obstacleMask);
    // The clock's place `t` (0 to 1) into its flight: a straight line from
    // `start` to `end` with kBounces equal hops of kJumpHeight on top.
    static engine::Vector3 FlightPoint(engine::Vector3 start, engine::Vector3 end, float t);

    void CheckPeers(PeerCheck& check) const override;

  protected:
    void SelfInteract() const override;
};

}  // namespace game
