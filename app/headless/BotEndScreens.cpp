/*
 * Each frame the bot looks up the end-of-run widgets by path and taps at most one button, on a
 * schedule kept in unscaled time. WatchLoss waits for a fully opaque lose panel, then either
 * leaves through LeaveBy or works through the revive offer; WatchWin only has the leaving. The
 * flags let each note and each tap happen once, so Reset has to run before another ending can be
 * handled afresh.
 */
#include "app/headless/BotEndScreens.h"

#include "engine/core/Time.h"
#include "engine/services/AdMediationSdk.h"
#include "game/hud/EndScreensBuilder.h"
#include "game/hud/UIManager.h"

namespace app {

namespace {
constexpr int kTapFinger = 3;
// Reading the panel before pressing.
constexpr float kReadSeconds = 1;
// How long a tapped revive may go without its advertisement before the bot gives up.
constexpr float kReviveWaitSeconds = 3;

// Null when there is no HUD yet, so a result is tested before use; Shown turns null into false and
// TextOf into an empty string.
engine::ui::Widget* Find(const char* path) {
    game::UIManager* hud = game::UIManager::Instance();
    return hud ? hud->canvas().root().Find(path) : nullptr;
}
bool Shown(const char* path) {
    engine::ui::Widget* w = Find(path);
    return w && w->activeInHierarchy();
}
std::string TextOf(const char* path) {
    auto* label = dynamic_cast<engine::ui::Label*>(Find(path));
    return label ? label->text() : std::string();
}
}  // namespace

void BotEndScreens::Reset() {
    sawScare_ = readLosePanel_ = readWinPanel_ = tappedRevive_ = tappedGiveUp_ = leftForMenu_ = false;
    // -1 means "not set": LeaveBy starts its reading time only from a negative leaveAt_, so a
    // stale value would let the next panel be left unread.
    reviveAt_ = leaveAt_ = -1;
}

void BotEndScreens::Watch() {
    WatchLoss();
    WatchWin();
}

void BotEndScreens::WatchLoss() {
    if (!sawScare_ && Shown(game::EndScreenPaths::kJumpScare)) {
        sawScare_ = true;
        Note("the head teacher's face fills the screen, screaming");
    }
    engine::ui::Widget* panel = Find(game::EndScreenPaths::kLosePanel);
    // Nothing is read or timed below full alpha, so the reading second starts with the panel
    // opaque.
    if (!panel || !panel->activeInHierarchy() || !panel->canvasGroup() || panel->canvasGroup()->alpha() < 1)
        return;
    const float now = engine::Time::unscaledTime();
    if (!readLosePanel_) {
        readLosePanel_ = true;
        reviveAt_ = now + kReadSeconds;
        Note("the lose panel reads \"" + TextOf(game::EndScreenPaths::kLoseTitle) + "\" over \"" +
             TextOf(game::EndScreenPaths::kDeathCount) + "\"");
    }
    // This and the next case are tested before the revive steps, so they win whether or not Revive
    // was tapped.
    if (Shown(game::EndScreenPaths::kSecondDead)) {
        LeaveBy(game::EndScreenPaths::kLoseMenu, now);
        return;
    }
    if (Shown(game::EndScreenPaths::kConfirmLose)) {
        LeaveBy(game::EndScreenPaths::kConfirmLoseMenu, now);
        return;
    }
    if (tappedRevive_) {
        // No advertisement came: the run is over, and the bot says no to the offer.
        const auto* sdk = engine::AdMediationSdk::Current();
        auto* giveUp = dynamic_cast<engine::ui::Button*>(Find(game::EndScreenPaths::kGiveUp));
        // The wait runs from reviveAt_, not from the tap: with the panel opaque at 10 s, Revive
        // can be tapped from 11 s and refused from 14 s, but not while an advertisement is
        // showing.
        if (tappedGiveUp_ || (sdk && sdk->IsShowingAd()) || now < reviveAt_ + kReviveWaitSeconds || !giveUp ||
            !giveUp->IsInteractable() || !screen_.CanReach(*giveUp))
            return;
        tappedGiveUp_ = true;
        Note("no advertisement came for the revive: taps \"No, thanks\"");
        screen_.Tap(kTapFinger, BotTouchScreen::CentreOf(*giveUp));
        return;
    }
    auto* revive = dynamic_cast<engine::ui::Button*>(Find(game::EndScreenPaths::kRevive));
    if (now < reviveAt_ || !revive || !revive->IsInteractable() || !screen_.CanReach(*revive)) return;
    tappedRevive_ = true;
    Note("taps Revive for a rewarded advertisement");
    screen_.Tap(kTapFinger, BotTouchScreen::CentreOf(*revive));
}

void BotEndScreens::WatchWin() {
    if (!Shown(game::EndScreenPaths::kWinPanel)) return;
    const float now = engine::Time::unscaledTime();
    if (!readWinPanel_) {
        readWinPanel_ = true;
        Note("the win panel reads \"" + TextOf(game::EndScreenPaths::kPlayTime) + "\" and \"" +
             TextOf(game::EndScreenPaths::kBestRecord) + "\"");
    }
    LeaveBy(game::EndScreenPaths::kWinMenu, now);
}

void BotEndScreens::LeaveBy(const char* path, float now) {
    if (leftForMenu_) return;
    // The first call sets the time and later calls keep it; a button that cannot be reached yet is
    // tried again next frame.
    if (leaveAt_ < 0) leaveAt_ = now + kReadSeconds;
    engine::ui::Widget* button = Find(path);
    if (now < leaveAt_ || !button || !screen_.CanReach(*button)) return;
    leftForMenu_ = true;
    Note("taps \"Main menu\"");
    screen_.Tap(kTapFinger, BotTouchScreen::CentreOf(*button));
}

}  // namespace app
