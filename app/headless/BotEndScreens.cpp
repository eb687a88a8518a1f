#include "app/headless/BotEndScreens.h"

#include "engine/core/Time.h"
#include "game/hud/EndScreensBuilder.h"
#include "game/hud/UIManager.h"

namespace app {

namespace {
constexpr int kTapFinger = 3;
// Reading the panel before pressing.
constexpr float kReadSeconds = 1;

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
    sawScare_ = readLosePanel_ = readWinPanel_ = tappedRevive_ = false;
    reviveAt_ = -1;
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
    if (!panel || !panel->activeInHierarchy() || !panel->canvasGroup() || panel->canvasGroup()->alpha() < 1)
        return;
    const float now = engine::Time::unscaledTime();
    if (!readLosePanel_) {
        readLosePanel_ = true;
        reviveAt_ = now + kReadSeconds;
        Note("the lose panel reads \"" + TextOf(game::EndScreenPaths::kLoseTitle) + "\" over \"" +
             TextOf(game::EndScreenPaths::kDeathCount) + "\"");
    }
    auto* revive = dynamic_cast<engine::ui::Button*>(Find(game::EndScreenPaths::kRevive));
    if (tappedRevive_ || now < reviveAt_ || !revive || !revive->IsInteractable() ||
        !screen_.CanReach(*revive))
        return;
    tappedRevive_ = true;
    Note("taps Revive for a rewarded advertisement");
    screen_.Tap(kTapFinger, BotTouchScreen::CentreOf(*revive));
}

void BotEndScreens::WatchWin() {
    if (readWinPanel_ || !Shown(game::EndScreenPaths::kWinPanel)) return;
    readWinPanel_ = true;
    Note("the win panel reads \"" + TextOf(game::EndScreenPaths::kPlayTime) + "\" and \"" +
         TextOf(game::EndScreenPaths::kBestRecord) + "\"");
}

}  // namespace app
