#pragma once
// The game scene's HUD: the run toggle, the interact button with its icon, the
// item slots with the selected item's description, the notebook counter, the
// detention and jump-rope overlays with their buttons, the pause menu, a
// notice line, a full-screen fade and leaving the scene behind an
// interstitial. It owns its canvas and puts it on screen while it is enabled.
// Run events reach it through the hub's signals; the player's controller and
// other components call it directly.
//
// The widget fields are filled by HudScreenBuilder before the object wakes.
// Slot selection and the interact button live in UIManagerItems.cpp, the
// pause, scene changes, fade and notices in UIManagerScreenFlow.cpp.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WidgetRef.h"
#include "game/ai/AiSeams.h"
#include "game/foundation/Peer.h"
#include "game/foundation/RunSeams.h"
#include "game/foundation/TimerHandle.h"
#include "game/hud/IEndScreens.h"
#include "game/hud/ItemSlot.h"
#include "game/hud/LiveTarget.h"
#include "game/hud/OnScreenJoystick.h"
#include "game/items/IInteractable.h"
#include "game/items/IItemInteractor.h"
#include "game/player/DragComponent.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHudSeam.h"

namespace game {

class UIManager : public engine::Component, public IHud, public IPlayerHud, public IScreenFade {
  public:
    template <class T>
    using WidgetRef = engine::ui::WidgetRef<T>;

    // Widgets, set by the screen builder.
    WidgetRef<engine::ui::Toggle> tglRun;
    WidgetRef<engine::ui::Button> btnInteract;
    WidgetRef<engine::ui::Image> imgInteractIcon;
    WidgetRef<engine::ui::Widget> loadFX;           // the fade layer; carries its canvas group
    std::vector<WidgetRef<ItemSlot>> holdingItems;  // filled slots first
    WidgetRef<engine::ui::Label> overlayText;
    WidgetRef<engine::ui::Label> noticeText;
    WidgetRef<engine::ui::Label> itemDesText;
    WidgetRef<engine::ui::Button> jumpBtn;
    WidgetRef<engine::ui::Button> escapeBtn;
    WidgetRef<engine::ui::Label> txtCollectedNotebook;
    WidgetRef<engine::ui::Widget> pausePanel;
    WidgetRef<engine::ui::Widget> confirmBackToMenuPanel;  // belongs to the end screens; may be unset
    WidgetRef<OnScreenJoystick> joystick;

    // Where item sounds are looked up by name.
    std::shared_ptr<const engine::AudioClipLibrary> clips;
    // The lose and win screens, once they exist.
    Peer<IEndScreens> endScreens;

    // Drawn above the world, under the think pad and advertisements.
    static constexpr int kSortOrder = 0;
    // Build indices of the scenes the HUD leaves for.
    static constexpr int kMenuScene = 0;
    static constexpr int kGameScene = 1;

    UIManager();

    static UIManager* Instance() { return instance_.Get(); }

    engine::ui::Canvas& canvas() { return *canvas_; }

    // Hands the player's controller the stick, the stamina bar and its text,
    // and turns the view with drags on the look panel.
    void ConnectPlayer(PlayerController& controller, DragComponent& drag);

    // The run toggle is on, or Shift is held.
    bool IsRunning() const override;
    // What the player looks at within reach, and what an item could be used
    // on; each refreshes the interact button only when it changed.
    void OverrideInteractButton(const IInteractable* interactable) override;
    void DectectInteractor(IItemInteractor* interactor) override;
    // The interact button: the looked-at target first, else the selected item.
    void Interact();

    ItemSlot* FocusingItem() const { return focusingItem_.Get(); }
    void SetFocusingItem(ItemSlot* slot);
    void ChooseItem(ItemSlot* slot) { SetFocusingItem(slot); }

    void Jump();
    // Leaves detention for a rewarded advertisement.
    void Escape();
    void PauseGame();
    void ResumeGame();
    // The pause menu's menu button: asks first. Confirmed, the run is left for the menu.
    void BackToMenu();
    void ConfirmBackToMenu();
    // Leaves for the scene with that build index (0 menu, 1 game) behind an interstitial.
    void LoadScene(int index);
    // Fades to black and back on real time; either callback may be empty.
    void FadeThen(std::function<void()> callbackMid, std::function<void()> callbackEnd);
    void FadeThen(std::function<void()> callbackMid) override { FadeThen(std::move(callbackMid), nullptr); }
    // A negative duration keeps the notice until the next one.
    void Notice(const std::string& content, float duration) override;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // Drops a looked-at target that died since the last scan (a notebook
    // removes itself while the pad stops the scans), so the button never
    // shows the icon of something that is gone.
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void UpdateNotebookCounter();
    void UpdateItemSlots();
    void OnDetentionTimeChange();
    void OnPlaytimeTimesChange();
    void OnInteractingTargetChange();
    void OnLose();
    void OnWin();
    void FadeInOnStart();
    void SetFadeAlpha(float alpha);
    float FadeAlpha() const;
    engine::TweenPtr FadeTo(float alpha, float seconds, bool unscaled);
    engine::TweenPtr FadeNotice(float alpha);

    std::shared_ptr<engine::ui::Canvas> canvas_;
    // Reads the stick, which dies with this HUD's canvas.
    engine::Ref<PlayerController> stickReader_;
    WidgetRef<ItemSlot> focusingItem_;
    LiveTarget<const IInteractable> interactingObject;
    LiveTarget<IItemInteractor> itemInteractor;
    TimerHandle autoOffNotice;
    TimerHandle startFadeTimer_;
    engine::TweenPtr startFade_;
    engine::TweenPtr noticeFade_;

    static inline engine::Ref<UIManager> instance_;
};

}  // namespace game
