#pragma once
// The end of a run on the HUD. Caught: the world stops, the head teacher's
// figure lunges at the player's eyes, then the jump scare of his face fills
// the screen, shaking, with its scream, and the lose panel fades in over it:
// on the run's first loss "REVIVE?" with a five-second countdown and a revive
// for a rewarded advertisement, after a revive "YOU LOSE". Both keep the
// failure count (story) or the notebook record (endless). Won: the win panel
// with the play time and the best time, the old record struck through when
// it falls. Every end logs the play time and hands the result to the
// leaderboard. Retry starts the run again; the menu button leaves for the menu.
//
// It sits on the HUD's object; EndScreensBuilder fills the widget fields and
// hands it to the HUD, which passes on the run's loss and win.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRef.h"
#include "game/foundation/Peer.h"
#include "game/foundation/PeerCheck.h"
#include "game/foundation/TimerHandle.h"
#include "game/hud/IEndScreens.h"
#include "game/hud/UIManager.h"

namespace game {

class EndScreens final : public engine::Component, public IEndScreens, public INeedsPeers {
  public:
    template <class T>
    using WidgetRef = engine::ui::WidgetRef<T>;

    WidgetRef<engine::ui::Image> jumpScareImage;
    WidgetRef<engine::ui::Widget> losePanel;         // carries its canvas group
    WidgetRef<engine::ui::Widget> confirmLosePanel;  // giving up instead of reviving; closed on revive
    WidgetRef<engine::ui::Label> txtDeathCount;
    WidgetRef<engine::ui::Label> loseText;
    TimerHandle countDown;
    WidgetRef<engine::ui::Widget> MainMenuText;  // carries its canvas group
    WidgetRef<engine::ui::Widget> firstDeadView;
    WidgetRef<engine::ui::Widget> secondDeadView;
    WidgetRef<engine::ui::Widget> winPanel;
    WidgetRef<engine::ui::Label> txtPlayTime;
    WidgetRef<engine::ui::Label> txtBestRecord;
    Peer<UIManager> hud;  // the HUD this sits on; retry leaves the scene through it

    static constexpr const char* BestRecordKey = "BestRecord";
    static constexpr const char* DeadCountKey = "deadCount";
    static constexpr const char* HighestNoteKey = "highestNote";
    // "BestRecord" until the first story win.
    static constexpr int kNoRecord = 9999999;
    static constexpr float kScareSeconds = 3;
    static constexpr float kPanelDelay = 1.5f;
    static constexpr float kPanelFade = 1.5f;
    static constexpr int kCountFrom = 5;
    static constexpr float kMenuControlDelay = 3;

    void OnLose() override;
    void OnWin() override;
    // The revive button: a rewarded advertisement, then back into the run.
    void Revive();
    // Starts the run again in a fresh game scene.
    void Retry();
    // The giving-up control of a first loss: retry or leave instead of reviving.
    void GiveUp();

    void CheckPeers(PeerCheck& check) const override { check.Require(hud, "HUD"); }

  private:
    void SettupLoseView();
    void DisplayDeadCount();
    void DisplayNoteCount();
    void StartCountDown();
    void ShowMenuControlLater();
    // The painted scare, its shake and its scream, once his lunge is over.
    void Scare();
    void EndScare();
    engine::TweenPtr FadeGroup(const WidgetRef<engine::ui::Widget>& widget, float alpha, float seconds);

    int counter_ = 0;
    TimerHandle scare_;
    engine::TweenPtr shake_;
    engine::Vector2 scareRestPosition_;
};

}  // namespace game
