/*
 * Carries the player's settings between the window's widgets and where they are kept. Opening the
 * window copies the stored values into the toggles and sliders without raising their change
 * events, while listeners added in Start write each toggle to Prefs at once. The resolution slider
 * changes only UserConfig in memory as it moves. The camera slider is read just once, on closing,
 * right before UserConfig::Save runs.
 */
#include "game/menu/SettingPopup.h"

#include <algorithm>
#include <cmath>

#include "engine/storage/Prefs.h"
#include "game/foundation/SignalHub.h"
#include "game/run/GameplayCore.h"
#include "game/run/UserConfig.h"

namespace game {

namespace {

// A switch stored as 1 (on) or 0 under `key`, off by default.
engine::ui::ListenerId StoreSwitch(engine::ui::Toggle* toggle, const char* key) {
    if (!toggle) return 0;
    return toggle->onValueChanged.AddListener(
        [key](bool on) { engine::Prefs::Current().SetInt(key, on ? 1 : 0); });
}

void ShowSwitch(engine::ui::Toggle* toggle, const char* key) {
    if (toggle) toggle->SetIsOnWithoutNotify(engine::Prefs::Current().GetInt(key, 0) == 1);
}

}  // namespace

void SettingPopup::Start() {
    // The window's own setting of the toggles below never reaches these.
    engine::Ref<SettingPopup> self(this);
    // The listener holds a Ref instead of `this`, so a change that arrives after the component is
    // gone finds null and does nothing.
    if (auto* t = sfxTgl.Get())
        sfxListener_ = t->onValueChanged.AddListener([self](bool on) {
            if (SettingPopup* p = self.Get()) p->OnSfxChanged(on);
        });
    if (auto* t = bgmTgl.Get())
        bgmListener_ = t->onValueChanged.AddListener([self](bool on) {
            if (SettingPopup* p = self.Get()) p->OnBgmChanged(on);
        });
    captionsListener_ = StoreSwitch(captionsTgl.Get(), UserConfig::CaptionsKey);
    colourLabelsListener_ = StoreSwitch(colourLabelsTgl.Get(), UserConfig::ColourLabelsKey);
    if (auto* s = resolution.Get())
        resolutionListener_ = s->onValueChanged.AddListener([self](float value) {
            if (SettingPopup* p = self.Get()) p->OnResolutionChanged(value);
        });
}

void SettingPopup::OnDestroy() {
    if (auto* t = sfxTgl.Get()) t->onValueChanged.RemoveListener(sfxListener_);
    if (auto* t = bgmTgl.Get()) t->onValueChanged.RemoveListener(bgmListener_);
    if (auto* t = captionsTgl.Get()) t->onValueChanged.RemoveListener(captionsListener_);
    if (auto* t = colourLabelsTgl.Get()) t->onValueChanged.RemoveListener(colourLabelsListener_);
    if (auto* s = resolution.Get()) s->onValueChanged.RemoveListener(resolutionListener_);
}

void SettingPopup::OnEnable() {
    const engine::Prefs& prefs = engine::Prefs::Current();
    // The keys store mute while the toggles show sound, so the value is turned round: 0 or a
    // missing key gives on, 1 gives off.
    if (auto* t = sfxTgl.Get()) t->SetIsOnWithoutNotify(prefs.GetInt(GameplayCore::MuteSFXKey, 0) == 0);
    if (auto* t = bgmTgl.Get()) t->SetIsOnWithoutNotify(prefs.GetInt(GameplayCore::MuteBGMKey, 0) == 0);
    ShowSwitch(captionsTgl.Get(), UserConfig::CaptionsKey);
    ShowSwitch(colourLabelsTgl.Get(), UserConfig::ColourLabelsKey);
    // Undoes the mapping in OnDisable: a speed of 0.2 gives (0.2 - 0.05) / 0.3 = 0.5, the slider's
    // middle.
    if (auto* s = cameraSpeed.Get())
        s->SetValueWithoutNotify((UserConfig::CameraSensitive - kMinCameraSpeed) / kCameraSpeedRange);
    const float shown = UserConfig::ResolutionScale();
    if (auto* s = resolution.Get())
        s->SetValueWithoutNotify((shown - UserConfig::kMinResolution) /
                                 (UserConfig::kMaxResolution - UserConfig::kMinResolution));
    if (auto* l = resolutionValue.Get()) l->SetText(ResolutionCaption(shown));
}

// Snaps the clamped slider value to whole steps of 0.05 in resolution. From 0.5 to 1 there are 10
// steps, so 0.52 becomes round(5.2) / 10 = 0.5 and gives 0.75.
float SettingPopup::ResolutionAt(float sliderValue) {
    const float range = UserConfig::kMaxResolution - UserConfig::kMinResolution;
    const float steps = range / 0.05f;
    const float picked = std::round(std::clamp(sliderValue, 0.f, 1.f) * steps) / steps;
    return UserConfig::kMinResolution + range * picked;
}

std::string SettingPopup::ResolutionCaption(float resolution) {
    // Rounded, because a float product just under a whole number would lose a percent if it were
    // cut off.
    return std::to_string(int(std::lround(resolution * 100))) + "%";
}

void SettingPopup::OnResolutionChanged(float value) {
    UserConfig::Resolution = ResolutionAt(value);
    if (auto* l = resolutionValue.Get()) l->SetText(ResolutionCaption(UserConfig::Resolution));
}

void SettingPopup::OnDisable() {
    if (const auto* s = cameraSpeed.Get())
        UserConfig::CameraSensitive = kMinCameraSpeed + kCameraSpeedRange * s->value();
    UserConfig::Save();
}

void SettingPopup::OnSfxChanged(bool on) {
    engine::Prefs::Current().SetInt(GameplayCore::MuteSFXKey, on ? 0 : 1);
}

void SettingPopup::OnBgmChanged(bool on) {
    // Stored before the signal goes out, so that a listener reading the key already finds the new
    // value.
    engine::Prefs::Current().SetInt(GameplayCore::MuteBGMKey, on ? 0 : 1);
    SignalHub::OnBGMSwitch.Invoke();
}

}  // namespace game
