/*
 * Builds a short-lived copy of the item's model and hands it to two tweens: one turns its first
 * child, the other carries the whole copy to the target and destroys it on landing.
 */
#include "game/cast/SodaThrow.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace game {

using engine::Vector3;

void SodaThrow::Throw(const Item& item, const IPlayer* thrower, const engine::Transform& target) {
    if (!thrower || !item.model.build) {
        engine::Log::Warning("SodaThrow: no player or no soda look to throw; the soda still counts");
        return;
    }
    const Vector3 start = thrower->Position() + Vector3::up() * kLift;
    // Read once at the throw, so the copy does not follow a target that walks on.
    const Vector3 end = target.position() + Vector3::up() * kLift;
    engine::GameObject* copy = engine::Instantiate(item.model, start, engine::Quaternion());
    engine::TweenManager& tweens = engine::Engine::Instance().tweens();

    // The spin goes on the child and the flight on the root; a model without children flies
    // unturned.
    if (copy->transform().childCount() > 0) {
        engine::Transform* look = copy->transform().GetChild(0);
        const Vector3 spin(static_cast<float>(engine::Random::Range(0, 360)),
                           static_cast<float>(engine::Random::Range(0, 360)),
                           static_cast<float>(engine::Random::Range(0, 360)));
        tweens.To<engine::Quaternion>(
            copy, [look] { return look->localRotation(); },
            [look](engine::Quaternion r) { look->SetLocalRotation(r); }, engine::Quaternion::Euler(spin),
            kSpinSeconds);
    }

    // The copy may be gone before the flight completes, so the callback holds a Ref and checks it
    // instead of keeping the raw pointer.
    engine::Ref<engine::GameObject> copyRef(copy);
    engine::Tweens::Jump(copy->transform(), end, kArcHeight, kFlightSeconds)->OnComplete([copyRef] {
        if (engine::GameObject* c = copyRef.Get()) engine::Destroy(c);
    });
}

}  // namespace game
