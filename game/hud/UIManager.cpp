/*
 * Joins the HUD's parts to the run. Enabling and disabling put the canvas on screen and take it
 * off, while Start and OnDestroy bracket the time in which the HUD is the shared instance and
 * hears SignalHub. The signal handlers hold almost no logic and pass each event to the part that
 * shows it.
 */
#include "game/hud/UIManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/foundation/SignalHub.h"

namespace game {

// The canvas exists from construction, so widgets can be put on it before the object is enabled.
// `fade` and `notice` are kept as references and must live as long as the HUD.
UIManager::UIManager(ScreenFade& fade, HudNotice& notice)
    : fade_(fade), notice_(notice), canvas_(std::make_shared<engine::ui::Canvas>()) {}

void UIManager::OnEnable() {
    engine::Engine::Instance().canvases().Add(canvas_, kSortOrder);
}

void UIManager::OnDisable() {
    // At shutdown the engine may already be gone, and there is then no list to leave.
    if (engine::Engine::HasInstance()) engine::Engine::Instance().canvases().Remove(*canvas_);
}

void UIManager::Start() {
    instance_ = this;
    interaction_.EmptySlots();
    SignalHub::OnNotebookCollected.AddListener(this, &UIManager::UpdateCollectedNotebook);
    SignalHub::OnItemCollectedUpdate.AddListener(this, &UIManager::UpdateItemSlots);
    SignalHub::OnGameInited.AddListener(this, &UIManager::UpdateItemSlots);
    SignalHub::OnDetentionTimeChange.AddListener(this, &UIManager::OnDetentionTimeChange);
    SignalHub::OnPlaytimeTimesChange.AddListener(this, &UIManager::OnPlaytimeChange);
    SignalHub::OnKabedoned.AddListener(this, &UIManager::OnInteractingTargetChange);
    SignalHub::OnLose.AddListener(this, &UIManager::OnLose);
    SignalHub::OnWin.AddListener(this, &UIManager::OnWin);
    // Signals tell only of changes, so the counter and the interact button are brought up to date
    // once by hand. The item slots stay empty until OnGameInited or an item change fills them.
    UpdateCollectedNotebook();
    OnInteractingTargetChange();
    overlays_.ShowGoal(*this);
}

// Mirrors Start line by line: a listener added there needs its removal here, or the hub would keep
// a handler of a destroyed HUD.
void UIManager::OnDestroy() {
    SignalHub::OnNotebookCollected.RemoveListener(this, &UIManager::UpdateCollectedNotebook);
    SignalHub::OnItemCollectedUpdate.RemoveListener(this, &UIManager::UpdateItemSlots);
    SignalHub::OnGameInited.RemoveListener(this, &UIManager::UpdateItemSlots);
    SignalHub::OnDetentionTimeChange.RemoveListener(this, &UIManager::OnDetentionTimeChange);
    SignalHub::OnPlaytimeTimesChange.RemoveListener(this, &UIManager::OnPlaytimeChange);
    SignalHub::OnKabedoned.RemoveListener(this, &UIManager::OnInteractingTargetChange);
    SignalHub::OnLose.RemoveListener(this, &UIManager::OnLose);
    SignalHub::OnWin.RemoveListener(this, &UIManager::OnWin);
    controls_.DisconnectPlayer();
    // Another HUD may have started before this one is destroyed; its entry must stay, so only our
    // own is cleared.
    if (instance_.Raw() == this) instance_.Reset();
}

// False whenever time is stopped, even with no panel open, as while a rewarded advertisement
// shows.
bool UIManager::ViewInPlay() const {
    return engine::Time::timeScale() > 0 && !ViewCovered();
}

void UIManager::ShowMouseCaptureHint(bool shown) {
    if (auto* hint = mouseCaptureHint.Get()) hint->SetActive(shown);
}

void UIManager::CheckPeers(PeerCheck& check) const {
    check.Require(endScreens, "end screens");
}

void UIManager::ConnectPlayer(IPlayerController& controller, DragComponent& drag) {
    controls_.ConnectPlayer(controller, *this, drag, canvas().root());
}

// The jump-rope game changes what the interact button offers too.
void UIManager::OnPlaytimeChange() {
    overlays_.OnPlaytimeTimesChange();
    interaction_.OnInteractingTargetChange();
}

// Without end screens the loss is only logged, and nothing here stops the run.
void UIManager::OnLose() {
    if (IEndScreens* screens = endScreens.Get())
        screens->OnLose();
    else
        engine::Log::Warning("UIManager: the run is lost, but there is no lose screen to show it");
}

void UIManager::OnWin() {
    // The run core has cleared its count before telling of the win; a win
    // means every notebook is in.
    overlays_.ShowAllNotebooksIn();
    if (IEndScreens* screens = endScreens.Get())
        screens->OnWin();
    else
        engine::Log::Warning("UIManager: the run is won, but there is no win screen to show it");
}

}  // namespace game
