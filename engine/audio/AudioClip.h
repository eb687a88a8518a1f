#pragma once
// A sound held in memory: 16-bit samples, interleaved when there are two
// channels. Clips never change once made; sources share them.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    // `loop` is whether the clip is made to repeat (music, ringing); sources
    // still choose for themselves.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples,
              bool loop = false);

    // A clip of silence that lasts `seconds`: for tests and for placeholders
    // that must keep a length.
    static std::shared_ptr<const AudioClip> Silence(std::string name, double seconds, int sampleRate = 22050);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    bool loop() const { return loop_; }
    // Sample frames (one sample per channel).
    int64_t frameCount() const { return static_cast<int64_t>(samples_.size()) / channels_; }
    // Seconds.
    double length() const { return static_cast<double>(frameCount()) / sampleRate_; }
    std::span<const int16_t> samples() const { return samples_; }
    // What a player who cannot hear it should read while it plays (the words
    // of a spoken line, "[A phone rings]"); empty for sounds that need none.
    const std::string& caption() const { return caption_; }
    void SetCaption(std::string caption) { caption_ = std::move(caption); }

  private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<int16_t> samples_;
    bool loop_;
    std::string caption_;
};

}  // namespace engine
