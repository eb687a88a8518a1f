/*
 * Assembles small WAV files in memory and checks what WavReader makes of them. WavBytes holds the
 * header values and samples and turns them into chunks, which Riff wraps into a file. The reading
 * tests compare the decoded result; the refusal test damages either a header value, the finished
 * bytes or the set of chunks, and looks for the matching message.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/audio/WavReader.h"

using namespace engine;

namespace {

// Builds a WAV file byte by byte so each case can break exactly one thing.
struct WavBytes {
    // The defaults describe a valid mono file and must agree: blockAlign is channels * bits / 8 =
    // 2 and byteRate is rate * blockAlign = 44100. Nothing recomputes them, so a test that changes
    // one value has to change those that depend on it.
    uint16_t format = 1, channels = 1, bits = 16;
    uint32_t rate = 22050;
    uint16_t blockAlign = 2;
    uint32_t byteRate = 44100;
    // Includes both ends of the 16-bit range, where a wrong sign or byte order would show.
    std::vector<int16_t> samples = {0, 1000, -1000, 32767, -32768};

    // WAV numbers are little-endian, so the low byte goes first: 0x1234 becomes 34 12.
    static void Put16(std::vector<uint8_t>& out, uint16_t v) {
        out.push_back(v & 0xFF);
        out.push_back(v >> 8);
    }
    static void Put32(std::vector<uint8_t>& out, uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back((v >> (8 * i)) & 0xFF);
    }
    // The id must have at least four characters. The size counts the body alone: a body of 3 bytes
    // is written with size 3, followed by a padding byte that keeps the next chunk on an even
    // offset.
    static void Chunk(std::vector<uint8_t>& out, const char* id, const std::vector<uint8_t>& body) {
        out.insert(out.end(), id, id + 4);
        Put32(out, static_cast<uint32_t>(body.size()));
        out.insert(out.end(), body.begin(), body.end());
        if (body.size() & 1) out.push_back(0);
    }
    // The 16 bytes of a plain fmt body. The order of the calls is the file layout and must not
    // change.
    std::vector<uint8_t> Fmt() const {
        std::vector<uint8_t> b;
        Put16(b, format);
        Put16(b, channels);
        Put32(b, rate);
        Put32(b, byteRate);
        Put16(b, blockAlign);
        Put16(b, bits);
        return b;
    }
    std::vector<uint8_t> Data() const {
        std::vector<uint8_t> b;
        // The cast keeps the bit pattern, so -1000 becomes 0xFC18 and is stored as 18 FC.
        for (int16_t s : samples) Put16(b, static_cast<uint16_t>(s));
        return b;
    }
    // The chunks after "WAVE", wrapped in a RIFF header with the right size.
    static std::vector<uint8_t> Riff(const std::vector<uint8_t>& chunks) {
        std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
        // The RIFF size counts "WAVE" and the chunks, but not the 8 bytes of the RIFF id and the
        // size itself.
        Put32(out, static_cast<uint32_t>(4 + chunks.size()));
        out.insert(out.end(), {'W', 'A', 'V', 'E'});
        out.insert(out.end(), chunks.begin(), chunks.end());
        return out;
    }
    std::vector<uint8_t> File() const {
        std::vector<uint8_t> chunks;
        Chunk(chunks, "fmt ", Fmt());
        Chunk(chunks, "data", Data());
        return Riff(chunks);
    }
};

}  // namespace

TEST(AudioWavTest, ReadsPcmSamplesAndSkipsOtherChunks) {
    WavBytes wav;
    std::vector<uint8_t> chunks;
    WavBytes::Chunk(chunks, "fmt ", wav.Fmt());
    // A reader that moved on by 3 bytes instead of 4 would look for the data chunk one byte too
    // early.
    WavBytes::Chunk(chunks, "LIST", {'a', 'b', 'c'});  // odd size: padded
    WavBytes::Chunk(chunks, "data", wav.Data());
    auto result = WavReader::Decode("x.wav", WavBytes::Riff(chunks));
    ASSERT_TRUE(result) << result.error().message;
    EXPECT_EQ(result.value().sampleRate, 22050);
    EXPECT_EQ(result.value().channels, 1);
    EXPECT_EQ(result.value().samples, wav.samples);
}

TEST(AudioWavTest, ReadsStereoAndTheExtensiblePcmHeader) {
    WavBytes wav;
    // The tag for the extensible header, in which the real format stands in the sub-format further
    // on.
    wav.format = 0xFFFE;
    wav.channels = 2;
    wav.blockAlign = 4;
    wav.byteRate = 22050 * 4;
    wav.samples = {1, 2, 3, 4};
    std::vector<uint8_t> fmt = wav.Fmt();
    WavBytes::Put16(fmt, 22);     // extension size
    WavBytes::Put16(fmt, 16);     // valid bits
    WavBytes::Put32(fmt, 3);      // channel mask
    WavBytes::Put16(fmt, 1);      // sub-format: PCM ...
    // The extension adds 2 + 22 bytes to the plain 16, which makes a fmt body of 40.
    fmt.resize(fmt.size() + 14);  // ... and the rest of its GUID
    std::vector<uint8_t> chunks;
    WavBytes::Chunk(chunks, "fmt ", fmt);
    WavBytes::Chunk(chunks, "data", wav.Data());
    auto result = WavReader::Decode("x.wav", WavBytes::Riff(chunks));
    ASSERT_TRUE(result) << result.error().message;
    EXPECT_EQ(result.value().channels, 2);
    // Samples are counted over both channels, so 4 values are 2 stereo frames.
    EXPECT_EQ(result.value().samples.size(), 4u);
}

TEST(AudioWavTest, RefusesBrokenFilesWithAMessageNamingTheFault) {
    struct Case {
        const char* what;
        std::function<std::vector<uint8_t>()> make;
        const char* message;
    };
    // Changes header values before the file is built, so the chunk sizes still fit. The change is
    // captured by copy because the returned function runs after this call has ended.
    auto with = [](std::function<void(WavBytes&)> change) {
        return [change] {
            WavBytes w;
            change(w);
            return w.File();
        };
    };
    // Changes the bytes of a finished valid file, for faults that the builder cannot express.
    auto edited = [](std::function<void(std::vector<uint8_t>&)> change) {
        return [change] {
            std::vector<uint8_t> bytes = WavBytes().File();
            change(bytes);
            return bytes;
        };
    };
    // The default file has 54 bytes: 12 of RIFF header, 24 of fmt chunk, then the data chunk at
    // byte 36 with its size in bytes 40 to 43. The default 5 samples take 10 bytes, which is 2.5
    // stereo frames of 4. Where a value changes, those derived from it often change too, so that
    // the reader gets as far as the rule under test.
    const Case cases[] = {
        {"empty", [] { return std::vector<uint8_t>{}; }, "x.wav: is not a RIFF/WAVE file"},
        {"not RIFF", edited([](auto& b) { b[0] = 'X'; }), "is not a RIFF/WAVE file"},
        {"not WAVE", edited([](auto& b) { b[8] = 'A'; }), "is not a RIFF/WAVE file"},
        {"cut off", edited([](auto& b) { b.resize(b.size() - 3); }), "shorter than its header says"},
        {"chunk past the end",
         edited([](auto& b) { b[40] = 0xFF, b[41] = 0xFF, b[42] = 0xFF, b[43] = 0x7F; }),
         "data chunk: runs past the end of the file"},
        {"a blank chunk id past the end",
         [] {
             std::vector<uint8_t> chunks;
             WavBytes::Chunk(chunks, "fmt ", WavBytes().Fmt());
             // Written by hand, since Chunk would store the true size. This header claims 65535
             // bytes and nothing follows it.
             chunks.insert(chunks.end(), {' ', ' ', ' ', ' ', 0xFF, 0xFF, 0, 0});
             return WavBytes::Riff(chunks);
         },
         "x.wav: chunk at byte 36: runs past the end of the file"},
        {"8-bit", with([](WavBytes& w) { w.bits = 8; }), "fmt chunk: only 16-bit samples"},
        {"float", with([](WavBytes& w) { w.format = 3; }), "only PCM samples are supported (format 3)"},
        {"three channels",
         with([](WavBytes& w) { w.channels = 3, w.blockAlign = 6, w.byteRate = 22050 * 6; }),
         "only mono or stereo"},
        {"no sample rate", with([](WavBytes& w) { w.rate = 0, w.byteRate = 0; }), "sample rate 0 is outside"},
        {"frame size", with([](WavBytes& w) { w.blockAlign = 4; }), "frame size 4 does not match"},
        {"byte rate", with([](WavBytes& w) { w.byteRate = 1; }), "byte rate does not match"},
        {"half a frame", with([](WavBytes& w) { w.channels = 2, w.blockAlign = 4, w.byteRate = 22050 * 4; }),
         "data chunk: does not hold whole sample frames"},
        {"short fmt",
         [] {
             std::vector<uint8_t> chunks;
             WavBytes::Chunk(chunks, "fmt ", {1, 0, 1, 0});
             return WavBytes::Riff(chunks);
         },
         "fmt chunk: is shorter than 16 bytes"},
        {"data first",
         [] {
             WavBytes w;
             std::vector<uint8_t> chunks;
             WavBytes::Chunk(chunks, "data", w.Data());
             WavBytes::Chunk(chunks, "fmt ", w.Fmt());
             return WavBytes::Riff(chunks);
         },
         "data chunk: comes before the fmt chunk"},
        {"no data",
         [] {
             std::vector<uint8_t> chunks;
             WavBytes::Chunk(chunks, "fmt ", WavBytes().Fmt());
             return WavBytes::Riff(chunks);
         },
         "has no data chunk"},
        {"no fmt", [] { return WavBytes::Riff({}); }, "has no fmt chunk"},
    };
    for (const Case& c : cases) {
        auto result = WavReader::Decode("x.wav", c.make());
        // Must stop the test here if the file was accepted, as there is no error to read then.
        ASSERT_FALSE(result) << c.what;
        EXPECT_NE(result.error().message.find(c.message), std::string::npos)
            << c.what << ": " << result.error().message;
    }
}
