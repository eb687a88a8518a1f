#pragma once
// Switches one background music source on and off with the music setting, and
// can fade it out for good at the first wrong answer. The music is switched by
// enabling and disabling the source, not by its volume.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace game {

class BGMControl final : public engine::Component {
  public:
    engine::Ref<engine::AudioSource> bgm;
    bool fadeOnWrong = false;

    static constexpr float kFadeSeconds = 1;

    void Start() override;
    void OnDestroy() override;
    void OnBGMChange();
    void OnWrong();
};

}  // namespace game
