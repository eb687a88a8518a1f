#pragma once
// The device of tests and of the headless runner: it hears everything and
// plays nothing. Play heads still move, because the audio system keeps them.
#include "engine/audio/AudioDevice.h"

namespace engine {

class SilentAudioDevice : public AudioDevice {
  public:
    void Submit(std::span<const AudioVoice>) override {}
};

}  // namespace engine
