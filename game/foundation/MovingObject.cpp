/*
 * Keeps a walker's registry entry, its holder and its slow-downs. Lock and the unlock calls write
 * the holder before running the subclass hook, so the hook sees the new state. A slow-down divides
 * the speed and leaves a map entry, which its timer or switching the object off uses up to
 * multiply the speed back.
 */
#include "game/foundation/MovingObject.h"

#include <algorithm>

#include "game/foundation/Commons.h"

namespace game {

engine::Transform* MovingObject::LockToTarget() const {
    engine::GameObject* holder = lockToTarget.Get();
    return holder ? &holder->transform() : nullptr;
}

void MovingObject::SetLockToTarget(engine::Transform* holder) {
    lockToTarget = holder ? engine::Ref<engine::GameObject>(&holder->gameObject()) : nullptr;
}

void MovingObject::Lock(engine::Transform* holder) {
    SetLockToTarget(holder);
    OnLocked();
}

void MovingObject::TryUnLock(engine::Transform* holder) {
    // Once the holder is destroyed this compares against null, so only a null argument still
    // releases the walker.
    if (LockToTarget() != holder) return;
    SetLockToTarget(nullptr);
    OnUnlocked();
}

void MovingObject::ForceUnlock() {
    SetLockToTarget(nullptr);
    OnUnlocked();
}

bool MovingObject::DebuffSpeed(float divide, float duration, DebuffSource source) {
    if (IsDebuffedBy(source)) return false;
    TimerHandle restore = Commons::SetTimeout(
        this, [this, source] { Restore(source); }, duration);
    // Tested before the speed changes, so a refused timer leaves nothing to undo.
    if (restore.IsEmpty()) return false;
    speed /= divide;
    debuffSourceMap.emplace(source, Debuff{divide, restore});
    return true;
}

void MovingObject::Restore(DebuffSource source) {
    auto it = debuffSourceMap.find(source);
    if (it == debuffSourceMap.end()) return;
    // Expiry order does not matter: 6 slowed by 2 and by 3 walks at 1, and either restore first
    // still ends at 6.
    speed *= it->second.divide;
    debuffSourceMap.erase(it);
}

void MovingObject::Awake() {
    signedEntities_.push_back(this);
}

void MovingObject::OnDisable() {
    // Switching the object off stops its timers for good, so the restores
    // would never come: give the speed back now rather than lose it.
    if (gameObject().activeInHierarchy()) return;
    for (auto& [source, debuff] : debuffSourceMap) {
        debuff.restore.Cancel();
        speed *= debuff.divide;
    }
    debuffSourceMap.clear();
}

void MovingObject::OnDestroy() {
    auto it = std::find(signedEntities_.begin(), signedEntities_.end(), this);
    if (it != signedEntities_.end()) signedEntities_.erase(it);
}

}  // namespace game
