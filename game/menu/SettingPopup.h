#pragma once
// The settings window: sound effects on or off, music on or off, captions on
// or off, colour labels on or off, and how fast a drag turns the camera (the
// slider's 0..1 is 0.05 to 0.35). The toggles store their setting at once;
// music, captions and colour labels follow at once, sound effects from the
// next run. The camera speed is kept when the window closes.
//
// It sits on the window's object beside the ScreenPanel that shows it.
#include "engine/core/Component.h"
#include "engine/ui/Event.h"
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

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void OnSfxChanged(bool on);
    void OnBgmChanged(bool on);

    engine::ui::ListenerId sfxListener_ = 0, bgmListener_ = 0, captionsListener_ = 0,
                           colourLabelsListener_ = 0;
};

}  // namespace game
