#pragma once
// Where the sound goes. The audio system keeps every play head itself, on real
// time, and gives the device the whole picture once a frame, so a clip ends on
// the same frame whichever device listens: the speakers in the app or the
// silent device in tests and the headless runner.
#include <span>

#include "engine/audio/AudioVoice.h"

namespace engine {

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // Every voice that plays now, after this frame's play heads moved. A voice
    // missing from the list has stopped.
    virtual void Submit(std::span<const AudioVoice> voices) = 0;
};

}  // namespace engine
