#include "game/hud/UIManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenManager.h"
#include "game/foundation/Commons.h"
#include "game/foundation/SignalHub.h"
#include "game/run/GameDesign.h"
#include "game/run/GameplayCore.h"

namespace game {

UIManager::UIManager() : canvas_(std::make_shared<engine::ui::Canvas>()) {}

void UIManager::OnEnable() {
    engine::Engine::Instance().canvases().Add(canvas_, kSortOrder);
}

void UIManager::OnDisable() {
    if (engine::Engine::HasInstance()) engine::Engine::Instance().canvases().Remove(*canvas_);
}

void UIManager::Start() {
    instance_ = this;
    for (auto& slot : holdingItems)
        if (ItemSlot* s = slot.Get()) s->SetCount(0);
    SignalHub::OnNotebookCollected.AddListener(this, &UIManager::UpdateNotebookCounter);
    SignalHub::OnItemCollectedUpdate.AddListener(this, &UIManager::UpdateItemSlots);
    SignalHub::OnGameInited.AddListener(this, &UIManager::UpdateItemSlots);
    SignalHub::OnDetentionTimeChange.AddListener(this, &UIManager::OnDetentionTimeChange);
    SignalHub::OnPlaytimeTimesChange.AddListener(this, &UIManager::OnPlaytimeTimesChange);
    SignalHub::OnKabedoned.AddListener(this, &UIManager::OnInteractingTargetChange);
    SignalHub::OnLose.AddListener(this, &UIManager::OnLose);
    SignalHub::OnWin.AddListener(this, &UIManager::OnWin);
    // The run core waits for this before it starts the run, so every listener
    // above hears the run's first signals.
    RunSeams::Hud.Set(this);
    PlayerHudSeam::Hud.Set(this);
    AiSeams::Fade.Set(this);
    UpdateNotebookCounter();
    OnInteractingTargetChange();
    FadeInOnStart();
}

void UIManager::OnDestroy() {
    SignalHub::OnNotebookCollected.RemoveListener(this, &UIManager::UpdateNotebookCounter);
    SignalHub::OnItemCollectedUpdate.RemoveListener(this, &UIManager::UpdateItemSlots);
    SignalHub::OnGameInited.RemoveListener(this, &UIManager::UpdateItemSlots);
    SignalHub::OnDetentionTimeChange.RemoveListener(this, &UIManager::OnDetentionTimeChange);
    SignalHub::OnPlaytimeTimesChange.RemoveListener(this, &UIManager::OnPlaytimeTimesChange);
    SignalHub::OnKabedoned.RemoveListener(this, &UIManager::OnInteractingTargetChange);
    SignalHub::OnLose.RemoveListener(this, &UIManager::OnLose);
    SignalHub::OnWin.RemoveListener(this, &UIManager::OnWin);
    if (RunSeams::Hud.Get() == this) RunSeams::Hud.Clear();
    if (PlayerHudSeam::Hud.Get() == this) PlayerHudSeam::Hud.Clear();
    if (AiSeams::Fade.Get() == this) AiSeams::Fade.Clear();
    if (PlayerController* controller = stickReader_.Get())
        if (controller->joystick.Get() == joystick.Raw()) controller->joystick.Clear();
    if (instance_.Raw() == this) instance_.Reset();
}

bool UIManager::IsRunning() const {
    const engine::ui::Toggle* toggle = tglRun.Get();
    // Shift runs while it is held, whatever the toggle says.
    return (toggle && toggle->isOn()) || engine::Input::GetKey(engine::Key::Shift);
}

void UIManager::UpdateNotebookCounter() {
    if (auto* label = txtCollectedNotebook.Get())
        label->SetText(std::to_string(GameplayCore::CollectedNotebookCount()) + "/" +
                       std::to_string(GameDesign::Instance().TotalNotebookCount()));
}

// The overlay label is shared with the jump-rope game: each handler writes
// its own text and switches it by its own rule.
void UIManager::OnDetentionTimeChange() {
    const int left = GameplayCore::LeftDetentionTime();
    const bool detained = left > 0;
    if (auto* label = overlayText.Get()) {
        label->SetActive(detained);
        if (detained)
            label->SetText("You are fined cleaning the toilet! <br> " + std::to_string(left) +
                           " seconds demand!<br><br>Watch an ads to exit here right now!<br><br><br><br>");
    }
    if (auto* button = escapeBtn.Get()) button->SetActive(detained);
}

void UIManager::OnPlaytimeTimesChange() {
    const int total = GameDesign::Instance().PlaytimeTimes;
    const int owed = GameplayCore::PlaytimeTimes();
    engine::ui::Button* button = jumpBtn.Get();
    if (button) button->SetActive(owed > 0);
    if (auto* label = overlayText.Get()) {
        label->SetText("Time to jump! <br> " + std::to_string(total - owed) + "/" + std::to_string(total) +
                       " <br><br><br><br>");
        label->SetActive(button && button->activeInHierarchy());
    }
    OnInteractingTargetChange();
}

void UIManager::OnLose() {
    if (IEndScreens* screens = endScreens.Get())
        screens->OnLose();
    else
        engine::Log::Warning("UIManager: the run is lost, but there is no lose screen to show it");
}

void UIManager::OnWin() {
    if (IEndScreens* screens = endScreens.Get())
        screens->OnWin();
    else
        engine::Log::Warning("UIManager: the run is won, but there is no win screen to show it");
}

// The scene opens behind black and fades in once game time runs, so the
// first frames of a load (and the interstitial that pauses it) stay hidden.
void UIManager::FadeInOnStart() {
    engine::ui::Widget* layer = loadFX.Get();
    if (!layer) return;
    layer->SetActive(true);
    SetFadeAlpha(1);
    startFadeTimer_ = Commons::SetTimeoutScaledTime(
        this,
        [this] {
            startFade_ = FadeTo(0, 0.2f, false);
            startFade_->OnComplete([this] {
                if (auto* fx = loadFX.Get()) fx->SetActive(false);
            });
        },
        0.3f);
}

float UIManager::FadeAlpha() const {
    const engine::ui::Widget* layer = loadFX.Get();
    return layer && layer->canvasGroup() ? layer->canvasGroup()->alpha() : 0;
}

void UIManager::SetFadeAlpha(float alpha) {
    if (engine::ui::Widget* layer = loadFX.Get()) layer->AddCanvasGroup().SetAlpha(alpha);
}

engine::TweenPtr UIManager::FadeTo(float alpha, float seconds, bool unscaled) {
    auto tween = engine::Engine::Instance().tweens().To<float>(
        this, [this] { return FadeAlpha(); }, [this](float a) { SetFadeAlpha(a); }, alpha, seconds);
    tween->SetUpdate(unscaled);
    return tween;
}

}  // namespace game
