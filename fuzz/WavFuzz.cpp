// Feeds arbitrary bytes to the sound reader. Whatever it takes has whole
// sample frames at a rate the mixer plays; whatever it refuses is refused
// with one message that starts with the file's name.
#include <cstdint>
#include <span>

#include "engine/audio/WavReader.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto wav = engine::WavReader::Decode("fuzz.wav", std::span(data, size));
    if (!wav) {
        if (wav.error().message.rfind("fuzz.wav: ", 0) != 0)
            fuzzing::Broken("a refusal that does not name the file", wav.error().message);
        return 0;
    }
    const engine::WavData& sound = wav.value();
    if ((sound.channels != 1 && sound.channels != 2) || sound.samples.size() % size_t(sound.channels) != 0 ||
        sound.sampleRate <= 0)
        fuzzing::Broken("took a sound the mixer cannot play");
    return 0;
}
