#pragma once
// How loud and how far to the side a sound is for the listener. The audio
// system uses these for every device, so the speakers and the tests agree.
#include "engine/math/Vector.h"

namespace engine {

class AudioSpatial {
  public:
    // Linear roll-off: full volume up to `minDistance`, silent from `maxDistance`.
    static float DistanceAttenuation(float distance, float minDistance, float maxDistance);
    // The distance's share of the gain, blended with a flat 1 by `spatialBlend`
    // (0 = heard the same everywhere, 1 = fully placed in the world).
    static float Gain(Vector3 source, Vector3 listener, float minDistance, float maxDistance,
                      float spatialBlend);
    // -1 straight left of the listener, 1 straight right, scaled by `spatialBlend`.
    static float Pan(Vector3 source, Vector3 listener, Vector3 listenerRight, float spatialBlend);
};

}  // namespace engine
