#pragma once
// The toilet man stands in the toilets and does not walk. He sleeps until
// the player's first wrong answer; from then on, whenever he has a clear line
// of sight to the player (however far), he greets the player and, on the
// first meeting of the run only, throws a gift: an item that flies to the
// player in an arc and goes into the run's inventory. After each meeting he
// leaves, and 50 s later he is back.
//
// Scene assembly: an Animator with the states named by `wait`, `interact` and
// `quit`, and an AudioSource whose own clip is his waiting hum; then this
// component, with rayPoint, audioSource, animator, the two clips and `body`
// (his look, hidden while he is away) set, and the scene's sound player
// handed over, before the first frame.
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/foundation/Peer.h"
#include "game/foundation/PeerCheck.h"
#include "game/items/IPickUpSound.h"
#include "game/items/Item.h"

namespace game {

class ToiletMan : public engine::Component, public INeedsPeers {
  public:
    static constexpr float kCheckInterval = 0.35f;
    static constexpr float kAwaySeconds = 50;
    static constexpr float kMeetingSeconds = 3.5f;  // from the greeting to the leaving
    static constexpr float kGiftDelay = 3;
    static constexpr float kGiftLift = 1;
    static constexpr float kGiftArcHeight = 2;
    static constexpr float kGiftFlightSeconds = 0.7f;
    static constexpr float kBlendSeconds = 0.2f;
    // He gives one more of a held kind once the player holds this many kinds.
    static constexpr size_t kHeldKindsForMore = 5;

    // Scene fields.
    engine::Ref<engine::GameObject> rayPoint;  // he looks for the player from here
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<const engine::AudioClip> interactClip;
    std::shared_ptr<const engine::AudioClip> quitClip;
    engine::Ref<engine::Animator> animator;
    std::string wait = "wait";
    std::string interact = "interact";
    std::string quit = "quit";
    engine::Ref<engine::GameObject> body;
    // Plays the pick-up clip as the gift goes into the inventory.
    Peer<IPickUpSound> pickUpSound;

    bool IsAwake() const { return awake; }
    bool IsInteracted() const { return isInteracted; }

    // The gift for what the player holds now: any item of the catalogue, or
    // one more of a held kind once no new kind would fit. Null for an empty
    // catalogue.
    static const Item* PickGift();

    void Start() override;
    void OnDestroy() override;
    void CheckPeers(PeerCheck& check) const override { check.Require(pickUpSound, "pick-up sound"); }

  private:
    void ResetState();
    void CheckPlayer();
    void Interact();
    void Quit();
    void GiveGift();
    void Animate(const std::string& state);

    bool isInteracted = false;
    float nextCheckTime = 0;
    bool awake = false;
};

}  // namespace game
