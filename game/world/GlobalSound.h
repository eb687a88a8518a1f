#pragma once
// The game scene's shared sound player: one source and the clips other parts
// play through it (praise and scolding after a subject, the jump scare, the
// item pick-up), and the spoken door line once the head teacher is awake.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/ports/IGlobalSound.h"

namespace game {

class GlobalSound final : public engine::Component, public IGlobalSound {
  public:
    engine::Ref<engine::AudioSource> audioSource;
    Clip goodJob;
    Clip badJob;
    Clip openDoor;
    Clip jumpScare;
    Clip itemCollected;
    // Game time before which the door line is not spoken again.
    float nextTimeSpeech = 0;

    // Seconds of game time between two door lines.
    static constexpr float kSpeechCooldown = 360;

    // Only the sound player publishes itself, so this is one.
    static GlobalSound* Instance() { return static_cast<GlobalSound*>(IGlobalSound::Instance()); }

    engine::AudioSource* Source() const override { return audioSource.Get(); }
    Clip GoodJob() const override { return goodJob; }
    Clip BadJob() const override { return badJob; }
    Clip JumpScare() const override { return jumpScare; }

    void Start() override;
    void OnDestroy() override;
    void OnDoorOpen();
    // The item pick-up clip, for the run's inventory.
    void PlayItemCollected() override;
};

}  // namespace game
