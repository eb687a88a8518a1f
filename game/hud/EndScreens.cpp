/*
 * Runs both endings of a run. A win is worked out at once; a loss unfolds on timers and tweens
 * that ignore the time scale, because OnLose sets that scale to zero. OnLose starts two separate
 * timers, one for the scare and one for the lose panel, and the panel's callback asks GameplayCore
 * whether the run was already revived to choose between the revive offer and the final loss.
 * Revive clears up after it: the waiting or running scare, the faded volume and the open panels.
 * Best time, failure count and notebook record are kept in Prefs under the keys of EndScreens.
 */
#include "game/hud/EndScreens.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenManager.h"
#include "game/foundation/CatchTiming.h"
#include "game/foundation/Commons.h"
#include "game/foundation/DurationText.h"
#include "game/hud/UIManager.h"
#include "game/ports/IGlobalSound.h"
#include "game/run/GameplayCore.h"
#include "game/run/LeaderBoardScore.h"
#include "game/run/RunClock.h"
#include "game/run/SceneIndices.h"
#include "game/services/ServiceManager.h"

namespace game {

namespace {

// A reference that resolves to nothing is skipped, here and in SetText, so a missing widget costs
// only its own part of the screen.
void SetShown(const engine::ui::WidgetRef<engine::ui::Widget>& widget, bool shown) {
    if (engine::ui::Widget* w = widget.Get()) w->SetActive(shown);
}

void SetText(const engine::ui::WidgetRef<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.Get()) l->SetText(text);
}

// Every frame a new jolt of 10 units, in no direction twice: the picture
// never settles while it shakes.
constexpr engine::ShakeSettings kScareShake{10, 10000, 90, true, false};

}  // namespace

// Fades from whatever alpha the group has now, so a caller that wants a full fade sets the alpha
// first. The lambdas hold their own copy of the reference and resolve it at each step, since they
// outlive this call and the widget may go before the tween ends.
engine::TweenPtr EndScreens::FadeGroup(const WidgetRef<engine::ui::Widget>& widget, float alpha,
                                       float seconds) {
    auto tween = engine::Engine::Instance().tweens().To<float>(
        this,
        [widget] {
            engine::ui::Widget* w = widget.Get();
            return w ? w->AddCanvasGroup().alpha() : 0.f;
        },
        [widget](float a) {
            if (engine::ui::Widget* w = widget.Get()) w->AddCanvasGroup().SetAlpha(a);
        },
        alpha, seconds);
    // Real time: with the time scale at 0, a tween on game time would stand still.
    tween->SetUpdate(true);
    return tween;
}

// --- losing ------------------------------------------------------------------

void EndScreens::OnLose() {
    engine::Time::SetTimeScale(0);
    // His figure lunges at the player's eyes first; the scare of the same face follows.
    scare_ = Commons::SetTimeoutUnscaledTime(
        this, [this] { Scare(); }, kCatchLungeSeconds);
    // After a revive the panel may still have alpha 1 from the earlier loss; without this reset it
    // would pop up instead of fading in.
    if (engine::ui::Widget* panel = losePanel.Get()) panel->AddCanvasGroup().SetAlpha(0);
    Commons::SetTimeoutUnscaledTime(
        this,
        [this] {
            SetShown(losePanel, true);
            FadeGroup(losePanel, 1, kPanelFade);
            SettupLoseView();
        },
        kPanelDelay);
}

void EndScreens::Scare() {
    scare_ = {};
    if (engine::ui::Image* scare = jumpScareImage.Get()) {
        scare->SetActive(true);
        if (shake_) shake_->Kill();
        // Read before the new shake moves the sheet; EndScare puts it back here.
        scareRestPosition_ = scare->rectTransform().anchoredPosition;
        shake_ = engine::Shake(
            this,
            [this] {
                engine::ui::Image* image = jumpScareImage.Get();
                return image ? image->rectTransform().anchoredPosition : scareRestPosition_;
            },
            [this](engine::Vector2 at) {
                if (engine::ui::Image* image = jumpScareImage.Get())
                    image->rectTransform().anchoredPosition = at;
            },
            kScareSeconds, kScareShake);
        shake_->SetUpdate(true);
    }
    if (IGlobalSound* sound = IGlobalSound::Instance())
        if (engine::AudioSource* source = sound->Source()) {
            source->PlayOneShot(sound->JumpScare());
            // Fades the scream over the same 3 seconds as the shake. The tween is started for the
            // audio source, not for this component, and Revive stops it through the source.
            auto fade = engine::Engine::Instance().tweens().To<float>(
                source, [source] { return source->volume(); }, [source](float v) { source->SetVolume(v); },
                0.f, kScareSeconds);
            fade->SetUpdate(true);
        }
}

// Runs 1.5 s after each loss, when the panel has just been switched on. A run that is lost,
// revived and lost again therefore logs and records twice, first with the revive offer and then
// with the final view.
void EndScreens::SettupLoseView() {
    const int playTime = RunClock::Seconds();
    const bool revived = GameplayCore::IsRevived();
    SetShown(firstDeadView, !revived);
    SetShown(secondDeadView, revived);
    std::string eventKey;
    if (revived) {
        SetText(loseText, "YOU LOSE");
        // A final loss is counted straight away; a first loss leaves the counting to the end of
        // the countdown.
        DisplayDeadCount();
        eventKey = "lose1";
    } else {
        SetText(loseText, "REVIVE?");
        StartCountDown();
        ShowMenuControlLater();
        eventKey = "lose2";
    }
    ServiceManager::TryLog("play_timer", eventKey, playTime);
    LeaderBoardScore::RecordScore(GameplayCore::CollectedNotebookCount(), playTime);
}

// Reads 5 for two seconds, then 4 down to 0, and the failure count at 7 s.
// A revive does not stop it: it still ends, and counts, on the hidden panel.
void EndScreens::StartCountDown() {
    counter_ = kCountFrom;
    SetText(txtDeathCount, std::to_string(counter_));
    // A leftover interval would share counter_ with the new one, and the number would drop twice a
    // second.
    countDown.Cancel();
    countDown = Commons::SetIntervalUnscaledTime(
        this,
        [this] {
            // Ending at -1 and not at 0 keeps the 0 on screen for a full second: the sixth tick
            // writes 0 and leaves -1, the seventh comes in here.
            if (counter_ == -1) {
                countDown.Cancel();
                DisplayDeadCount();
                return;
            }
            SetText(txtDeathCount, std::to_string(counter_));
            --counter_;
        },
        1);
}

// Holds back the way out of the revive offer. It stays invisible for 3 s, fades in over 1.5 s and
// takes presses only once the fade is complete: 4.5 s after the panel appears, 6 s after the loss.
void EndScreens::ShowMenuControlLater() {
    if (engine::ui::Widget* control = MainMenuText.Get()) {
        control->AddCanvasGroup().SetAlpha(0);
        control->AddCanvasGroup().SetInteractable(false);
    }
    Commons::SetTimeoutUnscaledTime(
        this,
        [this] {
            FadeGroup(MainMenuText, 1, kPanelFade)->OnComplete([this] {
                if (engine::ui::Widget* control = MainMenuText.Get())
                    control->AddCanvasGroup().SetInteractable(true);
            });
        },
        kMenuControlDelay);
}

// Not a plain display: outside mode 1 each call adds one to the stored total. A missing entry
// reads as 0, so the first failure shows "Failures: 1".
void EndScreens::DisplayDeadCount() {
    if (GameplayCore::GameMode == 1) {
        DisplayNoteCount();
        return;
    }
    engine::Prefs& prefs = engine::Prefs::Current();
    const int failures = prefs.GetInt(DeadCountKey, 0) + 1;
    prefs.SetInt(DeadCountKey, failures);
    SetText(txtDeathCount, "Failures: " + std::to_string(failures));
}

// Calling this again with the same count changes nothing. With a record of 7, collecting 9 stores
// 9 and shows it on both lines; collecting 5 shows 5 above 7 and writes nothing.
void EndScreens::DisplayNoteCount() {
    engine::Prefs& prefs = engine::Prefs::Current();
    const int collected = GameplayCore::CollectedNotebookCount();
    int record = prefs.GetInt(HighestNoteKey, 0);
    if (record < collected) {
        prefs.SetInt(HighestNoteKey, collected);
        record = collected;
    }
    SetText(txtDeathCount, "<size=80><color=#AFF100>Collected: " + std::to_string(collected) +
                               "<br><color=#FF8C00>Best record :" + std::to_string(record));
}

// The cancel matters while the scare is still waiting, as it would otherwise cover the resumed
// run. The shake is killed before the sheet moves back, because its next step would overwrite the
// position.
void EndScreens::EndScare() {
    scare_.Cancel();
    if (shake_) shake_->Kill();
    shake_.reset();
    if (engine::ui::Image* scare = jumpScareImage.Get()) {
        scare->rectTransform().anchoredPosition = scareRestPosition_;
        scare->SetActive(false);
    }
}

// Without the reward nothing changes and the panel stays as it was.
void EndScreens::Revive() {
    // The advertisement may close after this scene is gone.
    ServiceManager::ShowReward([self = engine::Ref<EndScreens>(this)](bool rewarded) {
        EndScreens* screens = self.Get();
        if (!rewarded || !screens) return;
        GameplayCore::Revive();
        screens->EndScare();
        if (IGlobalSound* sound = IGlobalSound::Instance())
            if (engine::AudioSource* source = sound->Source()) {
                // The fade goes first, or its next step would pull the volume down again. After a
                // finished fade the volume is 0, and the reset below makes the source audible
                // again.
                engine::Tweens::Kill(source);
                source->SetVolume(1);
            }
        SetShown(screens->losePanel, false);
        // This panel has an active flag of its own; hiding only its parent would leave it open at
        // the next loss.
        SetShown(screens->confirmLosePanel, false);
    });
}

void EndScreens::GiveUp() {
    SetShown(confirmLosePanel, true);
}

// GameplayCore is reached through static calls and not through the scene, so the old run is
// cleared here before the new scene loads.
void EndScreens::Retry() {
    GameplayCore::Clear();
    if (UIManager* manager = hud.Get()) manager->LoadScene(GameScenes::kGameScene);
}

// --- winning -----------------------------------------------------------------

void EndScreens::OnWin() {
    SetShown(winPanel, true);
    const int playTime = RunClock::Seconds();
    engine::Prefs& prefs = engine::Prefs::Current();
    const int best = prefs.GetInt(BestRecordKey, kNoRecord);
    // With a best of 300 s, a run of 250 s stores 250 and shows 300 struck through; a run of 400 s
    // keeps 300 and shows it alone.
    const int kept = std::min(best, playTime);
    prefs.SetInt(BestRecordKey, kept);
    SetText(txtPlayTime, "Time:  " + DurationText::HoursMinutesSeconds(playTime));
    // The second test catches the first win, where the placeholder 9999999 would otherwise be
    // printed as a beaten record.
    if (best < playTime || best == kNoRecord)
        SetText(txtBestRecord, "Best  record:  " + DurationText::HoursMinutesSeconds(kept));
    else
        // A new record (or a tie): the old one below it, struck through in red.
        SetText(txtBestRecord, "Best  record:  " + DurationText::HoursMinutesSeconds(playTime) + "\r\n" +
                                   std::string(44, ' ') + "<s><color=red>" +
                                   DurationText::HoursMinutesSeconds(best));
    ServiceManager::TryLog("play_timer", "win", playTime);
    // The leaderboard gets the best time so far, while the log line above gets the time of this
    // run.
    LeaderBoardScore::RecordScore(LeaderBoardScore::kWinScore, kept);
}

}  // namespace game
