/*
 * Builds clips, raising the sample rate and channel count to at least 1 because frameCount and
 * length divide by them.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples, bool loop)
    : name_(std::move(name)),
      sampleRate_(std::max(1, sampleRate)),
      channels_(std::max(1, channels)),
      samples_(std::move(samples)),
      loop_(loop) {}

std::shared_ptr<const AudioClip> AudioClip::Silence(std::string name, double seconds, int sampleRate) {
    // Half a second at 22050 gives 11025 frames; negative seconds give an empty clip. The rate has
    // the constructor's floor of 1.
    const auto frames = static_cast<size_t>(std::llround(std::max(0.0, seconds) * std::max(1, sampleRate)));
    return std::make_shared<const AudioClip>(std::move(name), sampleRate, 1, std::vector<int16_t>(frames, 0));
}

}  // namespace engine
