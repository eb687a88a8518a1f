/*
 * Each call to Act makes at most one tap, on the free choice when it is showing and otherwise on
 * the radar button that leads to it. Tapping the free choice, or seeing the coin price after
 * tapping the button, sets a flag that turns later calls into no-ops.
 */
#include "app/headless/BotRadar.h"

#include "engine/core/Time.h"
#include "game/hud/RadarBuilder.h"
#include "game/hud/UIManager.h"

namespace app {

namespace {
// BotTouchScreen lifts a finger that is pressed again, so this number differs from BotQuiz's 2.
constexpr int kTapFinger = 5;
constexpr float kTapSeconds = 0.35f;
}  // namespace

void BotRadar::Act() {
    game::UIManager* hud = game::UIManager::Instance();
    // Unscaled time keeps the pause between taps running while the game clock is stopped.
    const float now = engine::Time::unscaledTime();
    if (done_ || !hud || now < nextTapAt_) return;
    engine::ui::Widget& root = hud->canvas().root();
    engine::ui::Widget* button = root.Find(game::RadarPaths::kButton);
    engine::ui::Widget* free = root.Find(game::RadarPaths::kFree);
    engine::ui::Widget* target = free && free->activeInHierarchy() ? free : button;
    // A covered or hidden target is simply tried again next call, with no pause used up.
    if (!target || !target->activeInHierarchy() || !screen_.CanReach(*target)) return;
    screen_.Tap(kTapFinger, BotTouchScreen::CentreOf(*target));
    nextTapAt_ = now + kTapSeconds;
    if (target == free) {
        timeline_.Note("bot: switched the radar on (free in the first minute)");
        done_ = true;
    } else if (root.Find(game::RadarPaths::kCoin)->activeInHierarchy()) {
        timeline_.Note("bot: the radar is no longer free: leaving it");
        done_ = true;
    }
}

}  // namespace app
