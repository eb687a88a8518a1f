/*
 * Plays the engine's voices through SDL. The game thread calls Submit with the full set of voices
 * that should sound, and SDL's audio thread calls Callback, which has Mix add them into the
 * output. The two sides share playing_, guarded by mutex_. Between submits each play head advances
 * by itself, and Submit corrects it only when it has strayed too far.
 */
#include "app/platform/SdlAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace app {

// A play head further than this from ours is a jump (a restart), not drift.
static constexpr double kResyncSeconds = 0.15;

SdlAudioDevice::~SdlAudioDevice() {
    // Closing the device ends the callbacks before the mutex and the voices they use are
    // destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
}

bool SdlAudioDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = this;
    // Only the frequency may differ from the request; SDL converts the rest, so Mix can count on
    // stereo floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!device_) {
        error = SDL_GetError();
        return false;
    }
    // The device opens paused, so the real rate is stored before the first callback divides by it.
    rate_ = have.freq;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioDevice::Submit(std::span<const engine::AudioVoice> voices) {
    std::lock_guard lock(mutex_);
    std::unordered_map<uint64_t, Playing> next;
    for (const engine::AudioVoice& v : voices) {
        // Empty clips stay out, so Mix never wraps a cursor by a length of zero.
        if (!v.clip || v.clip->frameCount() == 0) continue;
        Playing p;
        auto it = playing_.find(v.id);
        double wanted = v.position * v.clip->sampleRate();
        if (it != playing_.end() && it->second.voice.clip == v.clip) {
            p = it->second;
            // Keeping our own cursor avoids a click at every submit. At 44100 Hz the limit is 6615
            // frames.
            if (std::fabs(p.cursor - wanted) > kResyncSeconds * v.clip->sampleRate()) p.cursor = wanted;
        } else {
            p.cursor = wanted;
            p.gain = v.gain;
            p.pan = v.pan;
        }
        p.voice = v;
        next.emplace(v.id, std::move(p));
    }
    // Voices missing from this submit are not carried over, which is how they stop.
    playing_ = std::move(next);
}

void SdlAudioDevice::Callback(void* self, Uint8* stream, int length) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    int frames = length / int(sizeof(float) * 2);
    // Mix adds to the buffer, so it must start as silence.
    std::memset(stream, 0, size_t(length));
    device->Mix(reinterpret_cast<float*>(stream), frames);
}

void SdlAudioDevice::Mix(float* out, int frames) {
    std::lock_guard lock(mutex_);
    for (auto it = playing_.begin(); it != playing_.end();) {
        Playing& p = it->second;
        const engine::AudioClip& clip = *p.voice.clip;
        auto samples = clip.samples();
        const int channels = clip.channels();
        const int64_t count = clip.frameCount();
        // A 44100 Hz clip on a 48000 Hz device moves 0.91875 clip frames per output frame.
        const double step = double(clip.sampleRate()) / rate_;
        bool ended = false;
        for (int f = 0; f < frames; ++f) {
            // Ease gain and pan so volume changes do not click.
            p.gain += (p.voice.gain - p.gain) * 0.002f;
            p.pan += (p.voice.pan - p.pan) * 0.002f;
            if (p.cursor >= double(count)) {
                if (!p.voice.loop) {
                    ended = true;
                    break;
                }
                // Keeps the fraction past the end: 1000.4 in a clip of 1000 frames goes on at 0.4.
                p.cursor = std::fmod(p.cursor, double(count));
            }
            int64_t i0 = int64_t(p.cursor);
            // The neighbour for interpolation: a loop blends its last frame into its first, a
            // single play holds the last frame.
            int64_t i1 = i0 + 1 < count ? i0 + 1 : (p.voice.loop ? 0 : i0);
            float t = float(p.cursor - double(i0));
            float left = 0, right = 0;
            for (int c = 0; c < channels; ++c) {
                float a = samples[size_t(i0 * channels + c)] / 32768.f;
                float b = samples[size_t(i1 * channels + c)] / 32768.f;
                float s = a + (b - a) * t;
                if (channels == 1) {
                    left = right = s;
                } else if (c == 0) {
                    left = s;
                } else {
                    right = s;
                }
            }
            // Equal-power panning, scaled so that the centre leaves the level as it is: sqrt(0.5)
            // * 1.4142 is about 1.
            float panL = std::sqrt(0.5f * (1 - p.pan)), panR = std::sqrt(0.5f * (1 + p.pan));
            out[2 * f] += left * p.gain * panL * 1.4142f;
            out[2 * f + 1] += right * p.gain * panR * 1.4142f;
            p.cursor += step;
        }
        it = ended ? playing_.erase(it) : std::next(it);
    }
    // Several loud voices can add up past full scale.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

}  // namespace app
