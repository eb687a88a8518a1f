#pragma once
// A swinging door. It opens when someone walks into it (the player's movement
// ray, or anyone entering its trigger), closes by itself a few seconds later,
// and when the player opens it the whole school hears it. A spray silences its
// next opening by the player. No door opens while the player is in detention.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "game/foundation/TimerHandle.h"
#include "game/foundation/ValueKeyPair.h"
#include "game/items/IItemInteractor.h"
#include "game/ports/IDoor.h"

namespace game {

class Door : public engine::Component, public IDoor, public IItemInteractor {
  public:
    using LeafPose =
        ValueKeyPair<engine::Ref<engine::GameObject>, engine::Vector3>;  // leaf, local Euler angles

    // Scene fields.
    engine::Ref<engine::GameObject> doorHitbox;  // blocks the doorway while closed
    std::vector<LeafPose> closeDoorEulerAngle;
    std::vector<LeafPose> openDoorEulerAngle;
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<const engine::AudioClip> openClip;
    std::shared_ptr<const engine::AudioClip> closeClip;

    // Whoever opened the door last; kept after it closes.
    engine::Ref<engine::GameObject> lastOpenBy;

    bool IsOpening() const override { return isOpening; }
    engine::GameObject* LastOpenBy() const override { return lastOpenBy.Get(); }
    bool IsSilent() const { return isSilent; }

    // Opens the door for `other` unless it is open already or the player is in detention.
    bool TryOpenDoor(engine::GameObject* other) override;

    ItemIdentity AcceptType() const override { return ItemIdentity::Spray; }
    // The spray: the next opening by the player makes no sound and alerts nobody.
    bool Interact(const Item& item) override;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnDestroy() override;

  private:
    void Open();
    void Close(bool silent);
    void Pose(const std::vector<LeafPose>& pose);
    void Play(const std::shared_ptr<const engine::AudioClip>& clip);

    bool isSilent = false;
    bool isOpening = false;
    TimerHandle autoClose;
};

}  // namespace game
