#pragma once
// The game scene's HUD. It owns its canvas and puts it on screen while it is
// enabled, hears the run's signals, and hands each job to its part:
//   HudPlayerControls  the run toggle; the player's stick, stamina bar and look panel
//   HudInteraction     the interact button, the item slots and the selected item's description
//   HudRunOverlays     the notebook counter, the detention and jump-rope overlays and their buttons
//   HudPauseMenu       the pause menu, and leaving the scene behind an interstitial
//   HudNotice          the notice line (a component on the HUD's object)
//   ScreenFade         the full-screen fade (a component on the HUD's object)
//   IEndScreens        the lose and win screens (EndScreens, on the HUD's object)
// The methods below are the HUD's operations as the rest of the game knows
// them, each a call to its part; the player's controller and other components
// call them directly. The widgets are their parts' own: reach a part for them.
//
// HudBuilder makes the HUD's object with its parts; HudScreenBuilder fills the
// parts' widgets before the object wakes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetRef.h"
#include "game/foundation/Peer.h"
#include "game/foundation/PeerCheck.h"
#include "game/hud/HudInteraction.h"
#include "game/hud/HudPauseMenu.h"
#include "game/hud/HudPlayerControls.h"
#include "game/hud/HudRunOverlays.h"
#include "game/hud/IEndScreens.h"
#include "game/hud/ItemSlot.h"
#include "game/hud/ScreenFade.h"
#include "game/hud/ViewCovers.h"
#include "game/items/IInteractable.h"
#include "game/items/IItemInteractor.h"
#include "game/ports/IHud.h"
#include "game/ports/IPlayerController.h"
#include "game/ports/IPlayerHud.h"
#include "game/widgets/DragComponent.h"
#include "game/widgets/HudNotice.h"

namespace game {

class UIManager : public engine::Component, public IHud, public IPlayerHud, public INeedsPeers {
  public:
    template <class T>
    using WidgetRef = engine::ui::WidgetRef<T>;

    // Says that the mouse turns the view and how to get the pointer back.
    WidgetRef<engine::ui::Label> mouseCaptureHint;
    // The lose and win screens, handed over by their builder.
    Peer<IEndScreens> endScreens;

    // Drawn above the world, under the think pad and advertisements.
    static constexpr int kSortOrder = 0;

    // The fade and the notice line are components on the same object.
    UIManager(ScreenFade& fade, HudNotice& notice);

    // A full-screen panel (the pause menu, an end screen, the think pad)
    // that hides the game's view while it shows.
    void CoverView(engine::ui::Widget& panel) { covers_.Add(panel); }
    bool ViewCovered() const { return covers_.AnyShown(); }
    // The world is played: it runs, and no full-screen panel lies over it.
    bool ViewInPlay() const;
    void ShowMouseCaptureHint(bool shown);

    static UIManager* Instance() { return instance_.Get(); }

    engine::ui::Canvas& canvas() { return *canvas_; }
    HudPlayerControls& controls() { return controls_; }
    HudInteraction& interaction() { return interaction_; }
    HudRunOverlays& overlays() { return overlays_; }
    HudPauseMenu& pauseMenu() { return pause_; }
    // What the principal's catch fades the screen with.
    ScreenFade& screenFade() { return fade_; }
    HudNotice& noticeLine() { return notice_; }

    // Hands the player's controller this HUD, the stick, the stamina bar and
    // its text, and turns the view with drags on the look panel.
    void ConnectPlayer(IPlayerController& controller, DragComponent& drag);

    // The run toggle is on, or Shift is held.
    bool IsRunning() const override { return controls_.IsRunning(); }
    // What the player looks at within reach, and what an item could be used
    // on; each refreshes the interact button only when it changed.
    void OverrideInteractButton(const IInteractable* interactable) override {
        interaction_.OverrideInteractButton(interactable);
    }
    void DectectInteractor(IItemInteractor* interactor) override {
        interaction_.DectectInteractor(interactor);
    }
    // The interact button: the looked-at target first, else the selected item.
    void Interact() { interaction_.Interact(); }

    ItemSlot* FocusingItem() const { return interaction_.FocusingItem(); }
    // Selects a slot, as clicking it does; none selects nothing.
    void ChooseItem(ItemSlot* slot) { interaction_.ChooseItem(slot); }

    void Jump() { HudRunOverlays::Jump(); }
    // Leaves detention for a rewarded advertisement.
    void Escape() { HudRunOverlays::Escape(); }
    void PauseGame() { pause_.PauseGame(); }
    void ResumeGame() { pause_.ResumeGame(); }
    // The pause menu's menu button: asks first. Confirmed, the run is left for the menu.
    void BackToMenu() { pause_.BackToMenu(); }
    void ConfirmBackToMenu() { pause_.ConfirmBackToMenu(); }
    // Leaves for the scene with that build index (0 menu, 1 game) behind an interstitial.
    void LoadScene(int index) { HudPauseMenu::LoadScene(index); }
    // Fades to black and back on real time; either callback may be empty.
    void FadeThen(std::function<void()> callbackMid, std::function<void()> callbackEnd) {
        fade_.FadeThen(std::move(callbackMid), std::move(callbackEnd));
    }
    // A negative duration keeps the notice until the next one.
    void Notice(const std::string& content, float duration) override { notice_.Notice(content, duration); }
    // Set once the HUD has started and listens to the run's signals.
    bool HasStarted() const override { return instance_.Raw() == this; }

    void CheckPeers(PeerCheck& check) const override;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // Drops a looked-at target that died since the last scan (a notebook
    // removes itself while the pad stops the scans), so the button never
    // shows the icon of something that is gone.
    void LateUpdate() override { interaction_.DropGoneTargets(); }
    void OnDestroy() override;

  private:
    HudPlayerControls controls_;
    HudInteraction interaction_;
    HudRunOverlays overlays_;
    HudPauseMenu pause_;
    ScreenFade& fade_;
    HudNotice& notice_;

    void UpdateCollectedNotebook() { overlays_.UpdateNotebookCounter(); }
    void UpdateItemSlots() { interaction_.UpdateItemSlots(); }
    void OnDetentionTimeChange() { overlays_.OnDetentionTimeChange(); }
    void OnPlaytimeChange();
    void OnInteractingTargetChange() { interaction_.OnInteractingTargetChange(); }
    void OnLose();
    void OnWin();

    std::shared_ptr<engine::ui::Canvas> canvas_;
    ViewCovers covers_;

    static inline engine::Ref<UIManager> instance_;
};

}  // namespace game
