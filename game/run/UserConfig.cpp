/*
 * Copies the camera sensitivity between memory and the stored preferences, using 0.2 when none is
 * stored.
 */
#include "game/run/UserConfig.h"

#include "engine/storage/Prefs.h"

namespace game {

void UserConfig::Load() {
    CameraSensitive = engine::Prefs::Current().GetFloat(CameraSensitiveKey, kDefaultCameraSensitive);
}

void UserConfig::Save() {
    engine::Prefs::Current().SetFloat(CameraSensitiveKey, CameraSensitive);
}

}  // namespace game
