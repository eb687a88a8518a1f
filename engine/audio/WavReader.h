#pragma once
// Reads RIFF/WAVE files of 16-bit PCM, mono or stereo. Anything else, and any
// file whose header does not add up (a chunk running past the end, a frame size
// that does not match the channels, a missing fmt or data chunk), is refused
// with one message naming the file and the rule it breaks; nothing is guessed.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/content/ContentResult.h"

namespace engine {

struct WavData {
    int sampleRate = 0;
    int channels = 0;
    std::vector<int16_t> samples;  // interleaved
};

class WavReader {
  public:
    // Larger files are refused before they are read: our longest clip is a few
    // hundred kilobytes, so anything this big is not one of ours.
    static constexpr uintmax_t kMaximumFileBytes = 64u << 20;

    // `fileName` starts every message ("door_open.wav: ...").
    static ContentResult<WavData> Decode(std::string_view fileName, std::span<const uint8_t> bytes);
    static ContentResult<WavData> ReadFile(const std::filesystem::path& path);
};

}  // namespace engine
