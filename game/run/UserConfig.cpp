/*
 * Moves the camera and resolution settings between memory and the preferences; the resolution is
 * brought into range when read or saved, not when loaded.
 */
#include "game/run/UserConfig.h"

#include <algorithm>
#include <cmath>

#include "engine/storage/Prefs.h"

namespace game {

void UserConfig::Load() {
    CameraSensitive = engine::Prefs::Current().GetFloat(CameraSensitiveKey, kDefaultCameraSensitive);
    Resolution = engine::Prefs::Current().GetFloat(ResolutionKey, kDefaultResolution);
}

float UserConfig::ResolutionScale() {
    // Clamping alone would let NaN through; 3 becomes 1.
    return std::isfinite(Resolution) ? std::clamp(Resolution, kMinResolution, kMaxResolution)
                                     : kDefaultResolution;
}

void UserConfig::Save() {
    engine::Prefs::Current().SetFloat(CameraSensitiveKey, CameraSensitive);
    engine::Prefs::Current().SetFloat(ResolutionKey, ResolutionScale());
}

}  // namespace game
