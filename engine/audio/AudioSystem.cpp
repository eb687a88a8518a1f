/*
 * Keeps the lists of sources and listeners and, each Frame, turns what plays into voices for the
 * device. Sources and listeners add and remove themselves through Register and Unregister, and the
 * lists hold plain pointers, so each must unregister before it dies.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSpatial.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Current() {
    return *Engine::Instance().GetSystem<AudioSystem>();
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    // A null device is ignored, so the one in use stays.
    if (device) device_ = std::move(device);
}

void AudioSystem::SetListenerVolume(float volume) {
    listenerVolume_ = std::clamp(volume, 0.f, 1.f);
}

void AudioSystem::Register(AudioSource& source) {
    sources_.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
    std::erase(sources_, &source);
}

void AudioSystem::Register(AudioListener& listener) {
    // Removing it first prevents duplicates and moves it to the back, where listener() looks.
    Unregister(listener);
    listeners_.push_back(&listener);
}

void AudioSystem::Unregister(AudioListener& listener) {
    std::erase(listeners_, &listener);
}

void AudioSystem::Frame() {
    const double seconds = Time::unscaledDeltaTime();
    const int64_t frame = Time::frameCount();
    const AudioListener* ear = listener();
    voices_.clear();
    for (AudioSource* source : sources_) {
        // Advancing comes before both skips: sounds that just ended are not submitted, and play
        // heads move even with no listener.
        source->Advance(seconds, frame);
        if (!source->isPlaying()) continue;
        if (!ear) {
            if (!warnedNoListener_)
                Log::Warning("Audio: sounds play but no AudioListener is enabled; nothing is heard");
            warnedNoListener_ = true;
            continue;
        }
        const Vector3 at = source->transform().position();
        const Vector3 earAt = ear->transform().position();
        const float blend = source->spatialBlend();
        const float gain = listenerVolume_ *
                           AudioSpatial::Gain(at, earAt, source->minDistance(), source->maxDistance(), blend);
        const float pan = AudioSpatial::Pan(at, earAt, ear->transform().right(), blend);
        source->AppendVoices(voices_, gain, pan);
    }
    // Submitted even when empty, so the device sees that earlier voices are gone.
    device_->Submit(voices_);
}

}  // namespace engine
