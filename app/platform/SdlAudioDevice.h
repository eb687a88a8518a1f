#pragma once
// The speakers: mixes the voices the engine's audio system hands over each
// frame, on SDL's audio thread, with each voice's gain and pan.
#include <SDL.h>

#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace app {

class SdlAudioDevice final : public engine::AudioDevice {
  public:
    ~SdlAudioDevice() override;
    // False when the machine has no usable audio output; the game then stays silent.
    bool Open(std::string& error);
    void Submit(std::span<const engine::AudioVoice> voices) override;

  private:
    static void Callback(void* self, Uint8* stream, int length);
    void Mix(float* out, int frames);

    struct Playing {
        engine::AudioVoice voice;
        double cursor = 0;        // frames into the clip, at the clip's own rate
        float gain = 0, pan = 0;  // smoothed towards the voice's values
    };
    SDL_AudioDeviceID device_ = 0;
    int rate_ = 48000;
    std::mutex mutex_;
    std::unordered_map<uint64_t, Playing> playing_;
};

}  // namespace app
