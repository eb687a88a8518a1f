/*
 * Turns world positions into a gain and a left-right pan for one listener. Gain mixes the result
 * of DistanceAttenuation with a flat 1, and Pan projects the direction to the source onto the
 * listener's right.
 */
#include "engine/audio/AudioSpatial.h"

#include <algorithm>

namespace engine {

float AudioSpatial::DistanceAttenuation(float distance, float minDistance, float maxDistance) {
    if (distance <= minDistance) return 1;
    if (distance >= maxDistance) return 0;
    // Both returns above guarantee a positive divisor; from 2 to 10, a distance of 4 gives 1 - 2/8
    // = 0.75.
    return 1 - (distance - minDistance) / (maxDistance - minDistance);
}

float AudioSpatial::Gain(Vector3 source, Vector3 listener, float minDistance, float maxDistance,
                         float spatialBlend) {
    const float blend = std::clamp(spatialBlend, 0.f, 1.f);
    if (blend == 0) return 1;
    const float attenuation =
        DistanceAttenuation(Vector3::Distance(source, listener), minDistance, maxDistance);
    return 1 - blend + blend * attenuation;
}

float AudioSpatial::Pan(Vector3 source, Vector3 listener, Vector3 listenerRight, float spatialBlend) {
    const float blend = std::clamp(spatialBlend, 0.f, 1.f);
    const Vector3 toSource = (source - listener).Normalized();
    return std::clamp(blend * Vector3::Dot(toSource, listenerRight), -1.f, 1.f);
}

}  // namespace engine
