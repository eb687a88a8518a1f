#include "game/hud/CaptionBar.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "game/hud/UIManager.h"
#include "game/run/UserConfig.h"

namespace game {

namespace {
constexpr engine::Color kBacking{0, 0, 0, 0.7f};
}  // namespace

CaptionBar::CaptionBar() : canvas_(std::make_shared<engine::ui::Canvas>()) {
    // Laid out like the HUD: the reference rectangle always fits.
    canvas_->SetScreenMatchMode(engine::ui::Canvas::ScreenMatchMode::Expand);
    auto& label = canvas_->root().AddChild<engine::ui::Label>(kCaptionPath);
    auto& r = label.rectTransform();
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0};
    // Above the item slots and their description, between the stick and the run button.
    r.anchoredPosition = {0, 270};
    r.sizeDelta = {1000, 100};
    // Upright: above the item slots, which sit over the stick and the buttons there.
    auto& upright = label.portraitRectTransform();
    upright.anchoredPosition = {0, 700};
    label.SetFontSize(40);
    label.SetAlignment(engine::ui::TextAnchor::LowerCenter);
    label.SetRichText(false);  // a caption shows as written
    label.SetBacking(kBacking, {20, 8});
    label.SetRaycastTarget(false);
    label.SetActive(false);
    label_ = &label;
}

std::string CaptionBar::Shown() const {
    const engine::ui::Label* label = label_.Get();
    return label && label->activeSelf() ? label->text() : std::string();
}

void CaptionBar::OnEnable() {
    engine::Engine::Instance().canvases().Add(canvas_, kSortOrder);
}

void CaptionBar::OnDisable() {
    if (engine::Engine::HasInstance()) engine::Engine::Instance().canvases().Remove(*canvas_);
}

void CaptionBar::LateUpdate() {
    engine::ui::Label* label = label_.Get();
    if (!label) return;
    // The bar belongs to the game's view: a full-screen panel over the view
    // has its own words and buttons, where a caption would only get in the way.
    const UIManager* hud = gameObject().GetComponent<UIManager>();
    if (engine::Prefs::Current().GetInt(UserConfig::CaptionsKey, 0) != 1 || (hud && hud->ViewCovered())) {
        label->SetActive(false);
        return;
    }
    // The newest sound heard wins: voices keep their id while they play, and later ones have higher ids.
    const engine::AudioVoice* newest = nullptr;
    for (const engine::AudioVoice& voice : engine::AudioSystem::Current().voices())
        if (voice.clip && !voice.clip->caption().empty() && voice.gain >= kHeardGain &&
            (!newest || voice.id > newest->id))
            newest = &voice;
    const float now = engine::Time::unscaledTime();
    if (newest) {
        if (newest->id != shownVoice_ || !label->activeSelf()) {
            shownVoice_ = newest->id;
            label->SetText(newest->clip->caption());
            label->SetActive(true);
        }
        shownUntil_ = now + kReadingSeconds;
    } else if (now >= shownUntil_) {
        label->SetActive(false);
    }
}

}  // namespace game
