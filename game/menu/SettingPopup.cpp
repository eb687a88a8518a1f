/*
 * Ties the settings window's controls to the stored preferences and UserConfig. OnEnable loads the
 * stored values without raising the controls' events, Start adds the listeners that write a
 * toggle's change back, and OnDisable takes the slider's value and saves UserConfig. The two sound
 * keys hold a mute flag, the inverse of their toggles; the captions key is not inverted.
 */
#include "game/menu/SettingPopup.h"

#include "engine/storage/Prefs.h"
#include "game/foundation/SignalHub.h"
#include "game/hud/CaptionBar.h"
#include "game/run/GameplayCore.h"
#include "game/run/UserConfig.h"

namespace game {

void SettingPopup::Start() {
    // The window's own setting of the toggles below never reaches these.
    engine::Ref<SettingPopup> self(this);
    if (auto* t = sfxTgl.Get())
        sfxListener_ = t->onValueChanged.AddListener([self](bool on) {
            if (SettingPopup* p = self.Get()) p->OnSfxChanged(on);
        });
    if (auto* t = bgmTgl.Get())
        bgmListener_ = t->onValueChanged.AddListener([self](bool on) {
            if (SettingPopup* p = self.Get()) p->OnBgmChanged(on);
        });
    if (auto* t = captionsTgl.Get())
        captionsListener_ = t->onValueChanged.AddListener(
            [](bool on) { engine::Prefs::Current().SetInt(CaptionBar::CaptionsKey, on ? 1 : 0); });
}

void SettingPopup::OnDestroy() {
    if (auto* t = sfxTgl.Get()) t->onValueChanged.RemoveListener(sfxListener_);
    if (auto* t = bgmTgl.Get()) t->onValueChanged.RemoveListener(bgmListener_);
    if (auto* t = captionsTgl.Get()) t->onValueChanged.RemoveListener(captionsListener_);
}

// With nothing stored, the default 0 reads as sound on for both mute keys and as captions off.
void SettingPopup::OnEnable() {
    const engine::Prefs& prefs = engine::Prefs::Current();
    if (auto* t = sfxTgl.Get()) t->SetIsOnWithoutNotify(prefs.GetInt(GameplayCore::MuteSFXKey, 0) == 0);
    if (auto* t = bgmTgl.Get()) t->SetIsOnWithoutNotify(prefs.GetInt(GameplayCore::MuteBGMKey, 0) == 0);
    if (auto* t = captionsTgl.Get()) t->SetIsOnWithoutNotify(prefs.GetInt(CaptionBar::CaptionsKey, 0) == 1);
    if (auto* s = cameraSpeed.Get())
        s->SetValueWithoutNotify((UserConfig::CameraSensitive - kMinCameraSpeed) / kCameraSpeedRange);
}

// Undoes the mapping in OnEnable: a slider at 0.5 gives 0.05 + 0.3 * 0.5 = 0.2.
void SettingPopup::OnDisable() {
    if (const auto* s = cameraSpeed.Get())
        UserConfig::CameraSensitive = kMinCameraSpeed + kCameraSpeedRange * s->value();
    UserConfig::Save();
}

void SettingPopup::OnSfxChanged(bool on) {
    engine::Prefs::Current().SetInt(GameplayCore::MuteSFXKey, on ? 0 : 1);
}

void SettingPopup::OnBgmChanged(bool on) {
    engine::Prefs::Current().SetInt(GameplayCore::MuteBGMKey, on ? 0 : 1);
    // Comes after the write, so a listener that reads the key gets the new value.
    SignalHub::OnBGMSwitch.Invoke();
}

}  // namespace game
