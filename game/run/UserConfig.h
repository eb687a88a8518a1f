#pragma once
// The one user setting kept in memory: how fast a drag turns the camera.
namespace game {

class UserConfig {
  public:
    UserConfig() = delete;

    static constexpr const char* CameraSensitiveKey = "CameraSensitive";
    static constexpr float kDefaultCameraSensitive = 0.2f;

    static inline float CameraSensitive = kDefaultCameraSensitive;

    static void Load();
    // Called when the settings close.
    static void Save();
};

}  // namespace game
