/*
 * Keeps the blocking collider enabled exactly as the detention state says, at the start and on
 * each change signal, and lets the key end the detention.
 */
#include "game/world/LockedDoor.h"

#include "game/foundation/SignalHub.h"
#include "game/run/GameplayCore.h"

namespace game {

ItemIdentity LockedDoor::AcceptType() const {
    return GameplayCore::IsInDetentionTime() ? ItemIdentity::Key : ItemIdentity::Nothing;
}

void LockedDoor::Start() {
    SignalHub::OnDetentionTimeChange.AddListener(this, &LockedDoor::OnDetentionTimeChange);
    OnDetentionTimeChange();
}

void LockedDoor::OnDestroy() {
    SignalHub::OnDetentionTimeChange.RemoveListener(this, &LockedDoor::OnDetentionTimeChange);
}

void LockedDoor::OnDetentionTimeChange() {
    if (engine::Collider* blocker = doorCollider.Get())
        blocker->SetEnabled(GameplayCore::IsInDetentionTime());
}

bool LockedDoor::Interact(const Item&) {
    // Must come before TryOpenDoor, which refuses while detention lasts.
    GameplayCore::SetLeftDetentionTime(0);
    IPlayer* opener = player.Get();
    // With no player the door still opens, but it sends no door signal.
    if (Door* office = door.Get()) office->TryOpenDoor(opener ? opener->Body() : nullptr);
    return true;
}

}  // namespace game
