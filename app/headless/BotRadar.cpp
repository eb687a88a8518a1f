/*
 * Works the HUD's radar panel by touch, one step per call: a tap on the button in one frame, then
 * a tap on the free or the coin choice in a later one, once the panel shows it. Each landed tap
 * starts a pause in unscaled time, and the last price read decides whether the panel is worth
 * opening again.
 */
#include "app/headless/BotRadar.h"

#include <cstdlib>

#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/foundation/PlayerData.h"
#include "game/hud/RadarBuilder.h"
#include "game/hud/UIManager.h"

namespace app {

namespace {
constexpr int kTapFinger = 5;
constexpr float kTapSeconds = 0.35f;
constexpr std::string_view kRed = "<color=red>";
}  // namespace

// The red tag must come off before the number is read, as atoi gives 0 for text that starts with a
// letter or sign like "<". "<color=red>20" gives 20 with tooDear set, "20" gives 20 without it.
int BotRadar::PriceShown(const std::string& label, bool& tooDear) {
    std::string_view digits = label;
    tooDear = digits.starts_with(kRed);
    if (tooDear) digits.remove_prefix(kRed.size());
    return std::atoi(std::string(digits).c_str());
}

void BotRadar::Act(bool hunted) {
    game::UIManager* hud = game::UIManager::Instance();
    const float now = engine::Time::unscaledTime();
    if (!hud || now < nextTapAt_ || (!freeWanted_ && !hunted)) return;
    engine::ui::Widget& root = hud->canvas().root();
    engine::ui::Widget* button = root.Find(game::RadarPaths::kButton);
    engine::ui::Widget* free = root.Find(game::RadarPaths::kFree);
    engine::ui::Widget* coin = root.Find(game::RadarPaths::kCoin);
    auto* price = root.Find<engine::ui::Label>(game::RadarPaths::kPrice);
    // A tap that cannot land starts no pause, so the next frame tries again.
    auto tap = [&](engine::ui::Widget& target) {
        if (!target.activeInHierarchy() || !screen_.CanReach(target)) return false;
        screen_.Tap(kTapFinger, BotTouchScreen::CentreOf(target));
        nextTapAt_ = now + kTapSeconds;
        return true;
    };
    if (free && free->activeInHierarchy()) {
        // The wish is dropped only once the tap has landed. Either way the frame ends here, so the
        // coin choice is not tried while the free one is on show.
        if (tap(*free)) {
            timeline_.Note("bot: switched the radar on (free in the first minute)");
            freeWanted_ = false;
        }
        return;
    }
    if (coin && coin->activeInHierarchy() && price) {
        if (freeWanted_ && !hunted) timeline_.Note("bot: the radar is no longer free: leaving it");
        freeWanted_ = false;
        bool tooDear = false;
        // The price is kept even when nothing is bought: after a red 20 the button is left alone
        // until the wallet holds 20.
        price_ = PriceShown(price->text(), tooDear);
        if (!hunted || tooDear || !tap(*coin)) return;
        timeline_.Note("bot: the head teacher hunts: bought the radar for " + std::to_string(price_) +
                       " coins, to see where he is");
        return;
    }
    // The panel is shut (it shuts itself), or the radar runs and hides the button.
    const bool affordable = game::PlayerData::Data().coin >= price_;
    // The price starts at 0, so the first hunt opens the panel to learn the real one. The free
    // radar is looked for whatever the wallet holds.
    if (button && (freeWanted_ || affordable)) tap(*button);
}

}  // namespace app
