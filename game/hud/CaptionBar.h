#pragma once
// Captions for players who cannot hear the game: while the preference
// "Captions" is 1 (off by default; the settings window switches it), the
// caption of the most recently started sound that is heard at all (a spoken
// line, the head teacher's beat close by, a door he will hear, the phone, the
// alarm clock) shows on a dark backing at the bottom of the screen. Captions
// come from the clip list in content/ (AudioClip::caption), so a new sound
// gets one by its entry there. A caption stays long enough to be read after a
// short sound ends. Captions are for the game's view: while a full-screen
// panel (the pause menu, an end screen, the think pad) covers it, none shows.
//
// The bar has a canvas of its own, above the HUD and the think pad and under
// advertisements.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetRef.h"

namespace game {

class CaptionBar : public engine::Component {
  public:
    static constexpr int kSortOrder = 500;
    // Quieter than this (far away, or faded out) is not heard, so not captioned.
    static constexpr float kHeardGain = 0.05f;
    // The shortest time a caption stays, in real seconds.
    static constexpr float kReadingSeconds = 2;
    static constexpr const char* kCaptionPath = "Caption";

    CaptionBar();
    engine::ui::Canvas& canvas() { return *canvas_; }
    // The caption on screen, empty when none shows.
    std::string Shown() const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    std::shared_ptr<engine::ui::Canvas> canvas_;
    engine::ui::WidgetRef<engine::ui::Label> label_;
    uint64_t shownVoice_ = 0;
    float shownUntil_ = 0;
};

}  // namespace game
