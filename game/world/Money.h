#pragma once
// A coin pickup. Some time after the start, and again after each pickup, the
// coin is due; it shows up at one of its places as soon as more notebooks
// have been collected than it has shown up, and pays a few coins into the
// wallet when the player walks into it. It shows up at most `maxSpawn` times.
//
// `collider` is a trigger on the Money's own object, whose components hear the
// contact. `body` must be another object (a child, usually): hiding it must
// not switch off the component whose timer brings the coin back. Which bodies
// reach the trigger is a matter of the scene's physics layers; the coin pays
// whatever walks in.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/foundation/Peer.h"
#include "game/foundation/PeerCheck.h"
#include "game/world/GlobalSound.h"

namespace game {

class Money : public engine::Component, public INeedsPeers {
  public:
    std::vector<engine::Ref<engine::GameObject>> possibleLocation;
    engine::Ref<engine::GameObject> body;  // the visible coin
    // The trigger the player walks into; switched on only while the coin shows.
    engine::Ref<engine::Collider> collider;
    float spawnCooldown = 30;  // seconds from the start, and from each pickup, to the coin being due
    int maxSpawn = 5;
    // Plays the pick-up clip.
    Peer<GlobalSound> pickUpSound;

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void CheckPeers(PeerCheck& check) const override { check.Require(pickUpSound, "pick-up sound"); }

  private:
    void Spawn();
    void OnNoteCollected();
    void Show(bool shown);

    int counter_ = 0;     // times the coin has shown up
    bool ready_ = false;  // due, waiting for a notebook
};

}  // namespace game
