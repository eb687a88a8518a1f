#pragma once
// The engine's sound: every source and listener, the global volume, and the
// device the sound goes to. Once a frame, after timers and tweens, it moves
// every play head by the frame's real time, drops what ended, and hands the
// device what plays now (AudioDevice). Each engine has one from its start; the
// app swaps the silent device for its speakers.
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class AudioSource;
class AudioListener;

class AudioSystem : public EngineSystem {
  public:
    explicit AudioSystem(std::unique_ptr<AudioDevice> device);
    ~AudioSystem() override;

    // The current engine's.
    static AudioSystem& Current();

    void SetDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice& device() { return *device_; }

    float listenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);  // clamped to 0..1

    // Every source, active or not, in creation order.
    const std::vector<AudioSource*>& sources() const { return sources_; }
    // The listener sounds are heard through, or null.
    AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.back(); }
    // What was handed to the device on the last frame.
    std::span<const AudioVoice> voices() const { return voices_; }

    void Frame() override;

  private:
    friend class AudioSource;
    friend class AudioListener;
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void Register(AudioListener& listener);
    void Unregister(AudioListener& listener);
    uint64_t NextVoiceId() { return ++lastVoiceId_; }

    std::unique_ptr<AudioDevice> device_;
    float listenerVolume_ = 1;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;  // enabled ones, oldest first
    std::vector<AudioVoice> voices_;
    uint64_t lastVoiceId_ = 0;
    bool warnedNoListener_ = false;
};

}  // namespace engine
