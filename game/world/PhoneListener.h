#pragma once
// Plays the pay phone's ringing for as long as the run says the phone rings.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace game {

class PhoneListener final : public engine::Component {
  public:
    engine::Ref<engine::AudioSource> audioSource;

    void Start() override;
    void OnDestroy() override;
    void OnPhoneRing();
};

}  // namespace game
