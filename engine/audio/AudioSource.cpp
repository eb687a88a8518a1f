/*
 * Keeps one main play head and any number of one-shots, each holding its own clip pointer. The
 * source is registered with the audio system from construction to destruction. Play and
 * PlayOneShot only create play heads; Advance moves them and drops those that ended, and
 * AppendVoices lists what is left with its final volume.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Moves one play head; false once a clip that does not loop has ended.
bool Move(double& position, double seconds, double length, bool loop) {
    position += seconds;
    if (position < length) return true;
    if (!loop) return false;
    // Carries the overshoot into the next round: 1.9 + 0.3 in a 2 second clip continues at 0.2. A
    // clip of length 0 stays at 0, as fmod by zero gives NaN.
    position = length > 0 ? std::fmod(position, length) : 0;
    return true;
}

}  // namespace

AudioSource::AudioSource() : system_(&AudioSystem::Current()) {
    system_->Register(*this);
}

AudioSource::~AudioSource() {
    system_->Unregister(*this);
}

std::vector<AudioSource*> AudioSource::All() {
    std::vector<AudioSource*> out;
    for (AudioSource* s : AudioSystem::Current().sources())
        if (!s->IsDestroyRequested() && !s->gameObject().IsDestroyRequested()) out.push_back(s);
    return out;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again lets it play on; a different one, or null, ends the main sound
    // but not the one-shots.
    if (clip == clip_) return;
    clip_ = std::move(clip);
    main_.reset();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
}
void AudioSource::SetMinDistance(float distance) {
    minDistance_ = std::max(0.f, distance);
}
void AudioSource::SetMaxDistance(float distance) {
    maxDistance_ = std::max(0.f, distance);
}
void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = std::clamp(blend, 0.f, 1.f);
}

bool AudioSource::CanPlay() const {
    return isActiveAndEnabled() && !IsDestroyRequested();
}

AudioSource::Playing AudioSource::Begin(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    return Playing{system_->NextVoiceId(), std::move(clip), 0, volumeScale, Time::frameCount()};
}

void AudioSource::Play() {
    if (!CanPlay()) return;
    if (!clip_) {
        Log::Warning("AudioSource on '" + gameObject().name() + "': Play without a clip");
        return;
    }
    // Playing again replaces the play head, so the clip restarts from 0 under a new voice id.
    main_ = Begin(clip_, 1);
}

void AudioSource::Stop() {
    main_.reset();
    oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!CanPlay()) return;
    if (!clip) {
        Log::Warning("AudioSource on '" + gameObject().name() + "': PlayOneShot without a clip");
        return;
    }
    oneShots_.push_back(Begin(std::move(clip), std::clamp(volumeScale, 0.f, 1.f)));
}

void AudioSource::Start() {
    hasStarted_ = true;
    // A Play made before Start is kept, not restarted.
    if (playOnAwake_ && !main_) Play();
}

void AudioSource::OnEnable() {
    // The first enable comes before Start, which plays then.
    if (hasStarted_ && playOnAwake_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Advance(double seconds, int64_t frame) {
    // A sound begun in this frame is not moved yet, so it is first heard from position 0 and loses
    // none of its start.
    if (main_ && main_->startFrame != frame && !Move(main_->position, seconds, main_->clip->length(), loop_))
        main_.reset();
    std::erase_if(oneShots_, [&](Playing& p) {
        return p.startFrame != frame && !Move(p.position, seconds, p.clip->length(), false);
    });
}

void AudioSource::AppendVoices(std::vector<AudioVoice>& out, float gain, float pan) const {
    auto append = [&](const Playing& p, bool loop) {
        // The source's volume is read on each call, so SetVolume also reaches sounds already
        // playing: 0.5 with a one-shot scale of 0.5 and gain 1 gives 0.25.
        out.push_back(AudioVoice{p.id, p.clip, p.position, loop, volume_ * p.volumeScale * gain, pan});
    };
    if (main_) append(*main_, loop_);
    for (const Playing& p : oneShots_) append(p, false);
}

}  // namespace engine
