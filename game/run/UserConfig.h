#pragma once
// The user settings kept in memory: how fast a drag turns the camera, and the
// share of the screen's pixels the 3D view is drawn with (the screens are
// always sharp).
namespace game {

class UserConfig {
  public:
    UserConfig() = delete;

    static constexpr const char* CameraSensitiveKey = "CameraSensitive";
    static constexpr float kDefaultCameraSensitive = 0.2f;

    static inline float CameraSensitive = kDefaultCameraSensitive;

    // The accessibility switches (1 on): captions of what is heard, and colour
    // names on the quiz's colour boxes.
    static constexpr const char* CaptionsKey = "Captions";
    static constexpr const char* ColourLabelsKey = "ColourLabels";

    static constexpr const char* ResolutionKey = "Resolution";
    static constexpr float kMinResolution = 0.5f, kMaxResolution = 1.f;
    // Measured beside 75% and 100%: on a phone-class renderer only half the
    // pixels buys a frame well short of the full-resolution one.
    static constexpr float kDefaultResolution = 0.5f;
    static inline float Resolution = kDefaultResolution;
    // Resolution within its range, whatever a hand-edited file holds.
    static float ResolutionScale();

    static void Load();
    // Called when the settings close.
    static void Save();
};

}  // namespace game
