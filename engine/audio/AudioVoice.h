#pragma once
// One sound being heard this frame, as the audio system hands it to the
// device: which clip, where its play head is, and how loud and how far left or
// right it sounds once the source's volume, the listener's volume and the
// distance are taken into account.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

struct AudioVoice {
    // The same for as long as the voice plays, so a device can keep its own
    // cursor into the clip and only correct it when the play head jumps.
    uint64_t id = 0;
    std::shared_ptr<const AudioClip> clip;
    double position = 0;  // seconds into the clip
    bool loop = false;
    float gain = 1;  // 0..1, every volume and the distance applied
    float pan = 0;   // -1 left .. 1 right
};

}  // namespace engine
