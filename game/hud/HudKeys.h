#pragma once
// The keyboard on the HUD, beside its on-screen controls: E presses the hand
// button, R flips the run toggle (Shift runs while held, see
// UIManager::IsRunning), and Escape pauses the game or resumes it. Keys act
// only where a finger could: the hand button only while it is lit, the pause
// only while the game runs (not under the think pad or an end screen).
#include "engine/core/Component.h"
#include "game/foundation/Peer.h"
#include "game/foundation/PeerCheck.h"

namespace game {

class UIManager;

class HudKeys : public engine::Component, public INeedsPeers {
  public:
    // The HUD whose controls the keys press.
    Peer<UIManager> hud;

    void Update() override;
    void CheckPeers(PeerCheck& check) const override { check.Require(hud, "HUD"); }
};

}  // namespace game
