/*
 * Turns the bytes of a RIFF/WAVE file into interleaved 16-bit samples, or into a single error.
 * ReadFile loads the bytes and hands them to Decode, which walks the chunks in file order and
 * keeps nothing between calls. The fmt chunk passes through ReadFormat first, because its channel
 * count is needed to judge the data chunk. Samples are copied out only after the walk has found
 * both.
 */
#include "engine/audio/WavReader.h"

#include <cstring>
#include <optional>
#include <string>

#include "engine/storage/AtomicFile.h"

namespace engine {

namespace {

constexpr int kMinimumSampleRate = 8000;
constexpr int kMaximumSampleRate = 192000;
constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Built from single bytes, low one first, so the host's byte order and alignment do not matter: 44
// AC gives 0xAC44, which is 44100. The caller must have checked that two bytes are there.
uint16_t U16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t U32(const uint8_t* p) {
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would be
    // shifted into the sign bit.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
bool IsId(const uint8_t* p, const char* id) {
    return std::memcmp(p, id, 4) == 0;
}

// "LIST chunk", or where it starts when its id is not readable text or blank.
std::string ChunkName(const uint8_t* id, uint64_t offset) {
    std::string name(reinterpret_cast<const char*>(id), 4);
    while (!name.empty() && name.back() == ' ') name.pop_back();  // "fmt " has a space in its id
    for (const char c : name)
        if (c < 0x20 || c > 0x7E) name.clear();
    if (name.empty()) return "chunk at byte " + std::to_string(offset);
    return name + " chunk";
}

struct Format {
    int channels = 0;
    int sampleRate = 0;
};

// The fmt chunk, or the rule it breaks.
std::optional<std::string> ReadFormat(std::span<const uint8_t> body, Format& out) {
    if (body.size() < 16) return "is shorter than 16 bytes";
    const uint8_t* p = body.data();
    uint16_t tag = U16(p);
    const uint16_t channels = U16(p + 2);
    const uint32_t rate = U32(p + 4);
    const uint32_t byteRate = U32(p + 8);
    const uint16_t blockAlign = U16(p + 12);
    const uint16_t bits = U16(p + 14);
    if (tag == kFormatExtensible) {
        // The real format is the first two bytes of the sub-format GUID.
        if (body.size() < 40) return "is an extensible format without its sub-format";
        // The GUID takes bytes 24 to 39, hence the 40-byte check. The tag found here must pass the
        // same PCM test as a plain one.
        tag = U16(p + 24);
    }
    if (tag != kFormatPcm) return "only PCM samples are supported (format " + std::to_string(tag) + ")";
    if (bits != 16) return "only 16-bit samples are supported (this file has " + std::to_string(bits) + ")";
    if (channels != 1 && channels != 2)
        return "only mono or stereo is supported (this file has " + std::to_string(channels) + " channels)";
    if (rate < kMinimumSampleRate || rate > kMaximumSampleRate)
        return "sample rate " + std::to_string(rate) + " is outside " + std::to_string(kMinimumSampleRate) +
               ".." + std::to_string(kMaximumSampleRate);
    if (blockAlign != channels * 2)
        return "frame size " + std::to_string(blockAlign) + " does not match the channels";
    // Stereo at 44100 must say 44100 x 4 = 176400. The rate limit above keeps the product at
    // 768000 or less, so it cannot wrap.
    if (byteRate != rate * blockAlign) return "byte rate does not match the sample rate";
    out.channels = channels;
    out.sampleRate = static_cast<int>(rate);
    return std::nullopt;
}

}  // namespace

ContentResult<WavData> WavReader::Decode(std::string_view fileName, std::span<const uint8_t> bytes) {
    auto refuse = [&](std::string_view where, std::string_view rule) {
        return ContentError::At(fileName, where, rule);
    };
    // The length test comes first because it keeps both id checks inside the buffer, also for
    // empty input.
    if (bytes.size() < 12 || !IsId(bytes.data(), "RIFF") || !IsId(bytes.data() + 8, "WAVE"))
        return refuse("", "is not a RIFF/WAVE file");
    // The size field does not count the first 8 bytes, so 36 means a file of 44. The sum is 64-bit
    // because a field close to 4 GB would wrap to a small end in 32 bits.
    const uint64_t riffEnd = 8 + static_cast<uint64_t>(U32(bytes.data() + 4));
    if (riffEnd > bytes.size()) return refuse("", "is shorter than its header says (cut off?)");

    std::optional<Format> format;
    std::optional<std::span<const uint8_t>> data;
    uint64_t at = 12;
    // A tail too short for a chunk header ends the walk without an error. Each round moves on by
    // at least 8 bytes, so empty chunks cannot stall it.
    while (at + 8 <= riffEnd) {
        const uint8_t* header = bytes.data() + at;
        const uint64_t size = U32(header + 4);
        const uint64_t bodyAt = at + 8;
        // riffEnd lies within the buffer, so passing this test also makes the subspan below valid.
        if (bodyAt + size > riffEnd) return refuse(ChunkName(header, at), "runs past the end of the file");
        std::span<const uint8_t> body = bytes.subspan(bodyAt, size);
        if (IsId(header, "fmt ")) {
            if (format) return refuse("fmt chunk", "appears twice");
            Format f;
            if (auto rule = ReadFormat(body, f)) return refuse("fmt chunk", *rule);
            format = f;
        } else if (IsId(header, "data")) {
            if (!format) return refuse("data chunk", "comes before the fmt chunk");
            if (data) return refuse("data chunk", "appears twice");
            // A stereo frame takes 4 bytes, so 10 bytes are refused (2 left over). An empty data
            // chunk passes and gives no samples.
            if (size % (format->channels * 2) != 0)
                return refuse("data chunk", "does not hold whole sample frames");
            data = body;
        }
        // Chunks are padded to an even size; other chunk kinds (LIST, fact) are skipped.
        at = bodyAt + size + (size & 1);
    }
    if (!format) return refuse("", "has no fmt chunk");
    if (!data) return refuse("", "has no data chunk");

    WavData out;
    out.sampleRate = format->sampleRate;
    out.channels = format->channels;
    out.samples.resize(data->size() / 2);
    for (size_t i = 0; i < out.samples.size(); ++i)
        out.samples[i] = static_cast<int16_t>(U16(data->data() + 2 * i));
    return out;
}

ContentResult<WavData> WavReader::ReadFile(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return ContentError::At(name, "", "cannot be read");
    if (size > kMaximumFileBytes) return ContentError::At(name, "", "is too large for a sound clip");
    std::string error;
    std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(path, kMaximumFileBytes, error);
    if (!bytes) return ContentError::At(name, "", "cannot be read");
    return Decode(name, *bytes);
}

}  // namespace engine
