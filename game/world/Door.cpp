#include "game/world/Door.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TweenManager.h"
#include "game/foundation/Commons.h"
#include "game/foundation/SignalHub.h"
#include "game/run/GameDesign.h"
#include "game/run/GameplayCore.h"

namespace game {

namespace {
constexpr float kSwingSeconds = 0.5f;
constexpr const char* kPlayerTag = "Player";
}  // namespace

void Door::Start() {
    Close(true);
}

bool Door::TryOpenDoor(engine::GameObject* other) {
    if (GameplayCore::IsInDetentionTime() || isOpening) return false;
    Open();
    lastOpenBy = other;
    if (other && other->CompareTag(kPlayerTag)) {
        if (isSilent)
            isSilent = false;  // the spray is used up
        else
            SignalHub::OnDoorOpenByPlayer.Invoke();
    }
    return true;
}

bool Door::Interact(const Item&) {
    if (isSilent) return false;
    isSilent = true;
    return true;
}

void Door::Open() {
    if (engine::GameObject* hitbox = doorHitbox.Get()) hitbox->SetActive(false);
    Pose(openDoorEulerAngle);
    isOpening = true;
    autoClose.Cancel();
    // The run's core owns the timer, so a door whose object is switched off
    // still closes; without a run (a bare test room) the door keeps it itself.
    engine::Component* owner = GameplayCore::Instance();
    if (!owner) owner = this;
    engine::Ref<Door> self(this);
    autoClose = Commons::SetTimeout(
        owner,
        [self] {
            if (self) self->Close(false);
        },
        GameDesign::Instance().AutoCloseDoorDelay);
    if (!isSilent) Play(openClip);
}

void Door::Close(bool silent) {
    if (engine::GameObject* hitbox = doorHitbox.Get()) hitbox->SetActive(true);
    Pose(closeDoorEulerAngle);
    isOpening = false;
    if (!silent && !isSilent) Play(closeClip);
}

void Door::Pose(const std::vector<LeafPose>& pose) {
    for (const LeafPose& entry : pose) {
        engine::GameObject* leaf = entry.Key.Get();
        if (!leaf) continue;
        engine::Transform* t = &leaf->transform();
        engine::Tweens::Kill(leaf);  // a door reopened mid-swing turns from where the leaf is
        engine::Engine::Instance().tweens().To<engine::Quaternion>(
            leaf, [t] { return t->localRotation(); }, [t](engine::Quaternion r) { t->SetLocalRotation(r); },
            engine::Quaternion::Euler(entry.Value), kSwingSeconds);
    }
}

void Door::Play(const std::shared_ptr<const engine::AudioClip>& clip) {
    engine::AudioSource* source = audioSource.Get();
    if (source && clip) source->PlayOneShot(clip);
}

void Door::OnTriggerEnter(engine::Collider* other) {
    if (other) TryOpenDoor(&other->gameObject());
}

// A door that closes on someone standing in it opens again at the next step.
void Door::OnTriggerStay(engine::Collider* other) {
    if (other) TryOpenDoor(&other->gameObject());
}

void Door::OnDestroy() {
    for (const auto* pose : {&openDoorEulerAngle, &closeDoorEulerAngle})
        for (const LeafPose& entry : *pose)
            if (engine::GameObject* leaf = entry.Key.Get()) engine::Tweens::Kill(leaf);
    autoClose.Cancel();
}

}  // namespace game
