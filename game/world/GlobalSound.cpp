/*
 * Publishes itself as the shared sound player at the start and answers the player's door signal
 * with a spoken line, held back until the first wrong answer and then by a cooldown.
 */
#include "game/world/GlobalSound.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/foundation/SignalHub.h"
#include "game/run/GameplayCore.h"

namespace game {

void GlobalSound::Start() {
    instance_.Set(this);
    SignalHub::OnDoorOpenByPlayer.AddListener(this, &GlobalSound::OnDoorOpen);
}

void GlobalSound::OnDestroy() {
    SignalHub::OnDoorOpenByPlayer.RemoveListener(this, &GlobalSound::OnDoorOpen);
}

void GlobalSound::PlayItemCollected() {
    if (engine::AudioSource* source = audioSource.Get())
        source->PlayOneShot(itemCollected);
    else
        engine::Log::Warning("GlobalSound: no sound source, the pick-up is silent");
}

void GlobalSound::OnDoorOpen() {
    // Before the first wrong answer the school is still calm.
    if (GameplayCore::WrongCount() == 0) return;
    const float now = engine::Time::time();
    // The limit starts at 0, so it does not delay the first line; one spoken at 100 s blocks the
    // next until 460 s.
    if (now < nextTimeSpeech) return;
    if (engine::AudioSource* source = audioSource.Get()) source->PlayOneShot(openDoor);
    nextTimeSpeech = now + kSpeechCooldown;
}

}  // namespace game
