#pragma once
// Everything in the school that walks: the player's body, the head teacher and
// the patrolling staff and classmates. A walker is listed in a registry for as
// long as it lives (the sweeper and the gum spitter pick victims from it), can
// be held by another actor that takes it along, and can be slowed by causes
// that never stack with themselves.
#include <map>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/foundation/ItemIdentity.h"
#include "game/foundation/TimerHandle.h"

namespace game {

// What slowed a walker: a scene object (the bean that spat, compared by
// identity) or a kind of item (soda, compared by value).
class DebuffSource {
  public:
    DebuffSource(const engine::Object* object) : key_(object) {}
    DebuffSource(ItemIdentity kind) : key_(kind) {}
    bool operator==(const DebuffSource&) const = default;
    bool operator<(const DebuffSource& other) const { return key_ < other.key_; }

  private:
    std::variant<const engine::Object*, ItemIdentity> key_;
};

class MovingObject : public engine::Component {
  public:
    // Every live walker, in the order they woke. Copy it before a loop that may
    // create or wake walkers.
    static const std::vector<MovingObject*>& signedEntities() { return signedEntities_; }

    virtual engine::Vector3 Position() const = 0;

    // The speed (or speed factor) the subclass walks at; the scene sets it.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    // The holder's transform; null when free or when the holder is gone.
    engine::Transform* LockToTarget() const;
    void SetLockToTarget(engine::Transform* holder);
    bool IsLocked() const { return LockToTarget() != nullptr; }

    // Taken by `holder`; a walker already held changes hands.
    void Lock(engine::Transform* holder);
    // Released only by its holder (null releases a free walker).
    void TryUnLock(engine::Transform* holder);
    // Released whoever held it.
    void ForceUnlock();

    bool IsDebuffedBy(DebuffSource source) const { return debuffSourceMap.count(source) > 0; }
    // Divides the speed by `divide` for `duration` seconds of game time. A cause
    // already slowing this walker is refused (false), as is a walker that is
    // switched off, since nothing could ever give its speed back.
    bool DebuffSpeed(float divide, float duration, DebuffSource source);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    virtual void OnLocked() = 0;
    virtual void OnUnlocked() = 0;

    float speed = 0;

  private:
    struct Debuff {
        float divide;
        TimerHandle restore;
    };
    void Restore(DebuffSource source);

    engine::Ref<engine::GameObject> lockToTarget;
    std::map<DebuffSource, Debuff> debuffSourceMap;

    static inline std::vector<MovingObject*> signedEntities_;
};

}  // namespace game
