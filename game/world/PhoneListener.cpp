/*
 * Follows the phone signal from Start to OnDestroy; a signal carries no state, so the handler asks
 * GameplayCore each time and starts or stops the source by the answer.
 */
#include "game/world/PhoneListener.h"

#include "game/foundation/SignalHub.h"
#include "game/run/GameplayCore.h"

namespace game {

void PhoneListener::Start() {
    SignalHub::OnPhoneRing.AddListener(this, &PhoneListener::OnPhoneRing);
}

void PhoneListener::OnDestroy() {
    SignalHub::OnPhoneRing.RemoveListener(this, &PhoneListener::OnPhoneRing);
}

void PhoneListener::OnPhoneRing() {
    engine::AudioSource* source = audioSource.Get();
    if (!source) return;
    if (GameplayCore::IsPhoneRinging())
        source->Play();  // from the start
    else
        source->Stop();
}

}  // namespace game
