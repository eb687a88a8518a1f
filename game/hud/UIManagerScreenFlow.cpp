// The jump and escape buttons, the pause menu, leaving the scene, the fade and
// the notice line.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/foundation/Commons.h"
#include "game/hud/UIManager.h"
#include "game/run/GameplayCore.h"
#include "game/services/ServiceManager.h"

namespace game {

namespace {

void SetShown(const engine::ui::WidgetRef<engine::ui::Widget>& widget, bool shown) {
    if (engine::ui::Widget* w = widget.Get()) w->SetActive(shown);
}

// The callbacks below outlive this scene's HUD (an advertisement can close
// after a scene change), so they touch only the run's and the engine's state.
void RunTimeAgain() {
    engine::Time::SetTimeScale(1);
}

}  // namespace

void UIManager::Jump() {
    GameplayCore::PlaytimeJump();
}

void UIManager::Escape() {
    const bool showing = ServiceManager::ShowReward([](bool rewarded) {
        RunTimeAgain();
        if (!rewarded) return;
        GameplayCore::SetLeftDetentionTime(0);
        ServiceManager::TryLog("escape_button_used");
    });
    if (showing) engine::Time::SetTimeScale(0);
}

void UIManager::PauseGame() {
    engine::Time::SetTimeScale(0);
    SetShown(confirmBackToMenuPanel, false);
    SetShown(pausePanel, true);
}

void UIManager::ResumeGame() {
    SetShown(pausePanel, false);
    SetShown(confirmBackToMenuPanel, false);
    ServiceManager::ShowInter(RunTimeAgain);
}

void UIManager::BackToMenu() {
    SetShown(pausePanel, false);
    SetShown(confirmBackToMenuPanel, true);
}

void UIManager::ConfirmBackToMenu() {
    LoadScene(kMenuScene);
}

void UIManager::LoadScene(int index) {
    engine::Time::SetTimeScale(0);
    if (!engine::Engine::Instance().LoadSceneAsync(index))
        engine::Log::Error("UIManager: scene " + std::to_string(index) + " could not be loaded");
    ServiceManager::ShowInter(RunTimeAgain);
}

void UIManager::FadeThen(std::function<void()> callbackMid, std::function<void()> callbackEnd) {
    // Takes the layer over from the opening fade, if that is still due.
    startFadeTimer_.Cancel();
    if (startFade_) startFade_->Kill();
    if (engine::ui::Widget* layer = loadFX.Get()) layer->SetActive(true);
    FadeTo(1, 0.5f, true)->OnComplete([this, mid = std::move(callbackMid), end = std::move(callbackEnd)] {
        if (mid) mid();
        FadeTo(0, 0.5f, true)->OnComplete([this, end] {
            if (end) end();
            SetShown(loadFX, false);
        });
    });
}

void UIManager::Notice(const std::string& content, float duration) {
    engine::ui::Label* label = noticeText.Get();
    if (!label) return;
    label->SetText(content);
    label->SetActive(true);
    if (noticeFade_) noticeFade_->Kill();
    noticeFade_ = FadeNotice(1);
    autoOffNotice.Cancel();
    if (duration < 0) return;
    // The hide waits on real time; the fades themselves run on game time.
    autoOffNotice = Commons::SetTimeoutUnscaledTime(
        this,
        [this] {
            noticeFade_ = FadeNotice(0);
            noticeFade_->OnComplete([this] {
                if (auto* notice = noticeText.Get()) notice->SetActive(false);
            });
        },
        duration - 0.3f);
}

engine::TweenPtr UIManager::FadeNotice(float alpha) {
    return engine::Engine::Instance().tweens().To<float>(
        this,
        [this] {
            const engine::ui::Label* label = noticeText.Get();
            return label ? label->color().a : 0.f;
        },
        [this](float a) {
            if (auto* label = noticeText.Get()) label->SetAlpha(a);
        },
        alpha, 0.3f);
}

}  // namespace game
