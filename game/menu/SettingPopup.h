#pragma once
// The settings window: sound effects on or off, music on or off, captions on
// or off, colour labels on or off, how fast a drag turns the camera (the
// slider's 0..1 is 0.05 to 0.35), and the resolution the 3D view is drawn at
// (the slider's 0..1 is 50% to 100% in steps of 5%, shown beside it). The
// toggles store their setting at once; music, captions and colour labels
// follow at once, sound effects from the next run. The resolution shows at
// once behind the window; it and the camera speed are kept when the window
// closes.
//
// It sits on the window's object beside the ScreenPanel that shows it.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Event.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WidgetRef.h"

namespace game {

class SettingPopup : public engine::Component {
  public:
    static constexpr float kMinCameraSpeed = 0.05f;
    static constexpr float kCameraSpeedRange = 0.3f;

    engine::ui::WidgetRef<engine::ui::Toggle> sfxTgl, bgmTgl;   // on = sound on
    engine::ui::WidgetRef<engine::ui::Toggle> captionsTgl;      // on = captions shown
    engine::ui::WidgetRef<engine::ui::Toggle> colourLabelsTgl;  // on = the quiz's colours carry their names
    engine::ui::WidgetRef<engine::ui::Slider> cameraSpeed;
    engine::ui::WidgetRef<engine::ui::Slider> resolution;
    engine::ui::WidgetRef<engine::ui::Label> resolutionValue;

    // The resolution a slider's value picks, and its caption ("75%").
    static float ResolutionAt(float sliderValue);
    static std::string ResolutionCaption(float resolution);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void OnSfxChanged(bool on);
    void OnBgmChanged(bool on);
    void OnResolutionChanged(float value);

    engine::ui::ListenerId sfxListener_ = 0, bgmListener_ = 0, captionsListener_ = 0,
                           colourLabelsListener_ = 0, resolutionListener_ = 0;
};

}  // namespace game
