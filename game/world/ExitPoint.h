#pragma once
// The way out. Once every notebook of a story run is in, it reminds the player
// to come every 2 s and wins the run when the player steps within reach.
#include "engine/core/Component.h"
#include "game/foundation/Peer.h"
#include "game/foundation/PeerCheck.h"
#include "game/ports/IHud.h"
#include "game/ports/IPlayer.h"

namespace game {

class ExitPoint final : public engine::Component, public INeedsPeers {
  public:
    float sqrDistanceToPlayer = 1;
    // Where the reminder shows.
    Peer<IHud> hud;
    // Who has to reach it.
    Peer<IPlayer> player;

    static constexpr float kCheckSeconds = 0.1f;
    static constexpr float kReminderSeconds = 2;
    static constexpr float kReminderShownSeconds = 1.5f;
    static constexpr const char* kReminder = "Go to exit point";

    void Start() override;
    void OnDestroy() override;
    void OnCollectedNote();
    void CheckPeers(PeerCheck& check) const override;

  private:
    void CheckPlayer();
};

}  // namespace game
