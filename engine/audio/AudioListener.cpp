/*
 * Registers with the audio system while enabled. The system is remembered from construction, so
 * registering and unregistering reach the same one, whereas the static volume calls use whichever
 * is current.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

AudioListener::AudioListener() : system_(&AudioSystem::Current()) {}

AudioListener::~AudioListener() {
    system_->Unregister(*this);
}

float AudioListener::volume() {
    return AudioSystem::Current().listenerVolume();
}

void AudioListener::SetVolume(float volume) {
    AudioSystem::Current().SetListenerVolume(volume);
}

void AudioListener::OnEnable() {
    system_->Register(*this);
}

void AudioListener::OnDisable() {
    system_->Unregister(*this);
}

}  // namespace engine
