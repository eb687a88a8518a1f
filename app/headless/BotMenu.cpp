/*
 * Steers the screens around a run by looking at what is shown now and making at most one step
 * towards the plan. Act deals with an advertisement first, then with the menu, where PlayMenu lets
 * Shop finish before it closes the store, picks a mode and starts. Taps go through TapWidget,
 * whose nextTapAt_ sets the pace for all of them. LookAtInventory, called during the run, also
 * marks the run as seen, and from then on Act only notes the return to the menu.
 */
#include "app/headless/BotMenu.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Time.h"
#include "engine/services/AdMediationSdk.h"
#include "game/foundation/PlayerData.h"
#include "game/hud/HudScreenBuilder.h"
#include "game/hud/ItemSlot.h"
#include "game/hud/UIManager.h"
#include "game/menu/MainMenu.h"
#include "game/menu/MenuPaths.h"
#include "game/run/SceneIndices.h"
#include "game/widgets/ScreenCanvas.h"

namespace app {

namespace {
constexpr int kTapFinger = 4;
// A thumb taps a new button at most this often.
constexpr float kTapSeconds = 0.35f;
// Long enough to see what the interstitial is about.
constexpr float kAdLookSeconds = 1;

using engine::ui::Widget;

// Accepts null as not shown, so the result of a Find can be passed straight in.
bool Shown(const Widget* widget) {
    return widget && widget->activeInHierarchy();
}

std::string Lower(std::string text) {
    // The unsigned char matters: tolower is undefined for the negative values a signed char can
    // hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The article of the store whose name matches `wanted` in any case.
Widget* FindArticle(Widget& root, const std::string& wanted) {
    Widget* articles = root.Find(game::MenuPaths::kArticles);
    for (size_t i = 0; articles && i < articles->childCount(); ++i)
        if (Lower(articles->GetChild(i)->name()) == Lower(wanted)) return articles->GetChild(i);
    return nullptr;
}
}  // namespace

BotMenu::BotMenu(engine::Engine& engine, BotTouchScreen& screen, RunTimeline& timeline, BotMenuPlan plan)
    : engine_(engine), screen_(screen), timeline_(timeline), plan_(std::move(plan)) {
    // Has to read plan_, as the parameter has already been moved from. With nothing to buy,
    // shopping counts as done from the start.
    shopped_ = plan_.buy.empty();
}

bool BotMenu::Act() {
    const float now = engine::Time::unscaledTime();
    // Comes before the scene check, so an advertisement is handled outside the menu scene too.
    if (CloseAdvertisement(now)) return true;
    // Only the menu scene has the menu; a search of the school for it each
    // frame would cost more than the frame.
    if (engine_.activeScene().buildIndex() != game::GameScenes::kMenuScene) return false;
    game::MainMenu* menu = engine_.FindObjectOfType<game::MainMenu>();
    if (!menu) return false;
    if (runSeen_) {
        if (!timeline_.backInMenu) Note("back in the menu");
        timeline_.backInMenu = true;
        return true;
    }
    PlayMenu(*menu, now);
    return true;
}

bool BotMenu::CloseAdvertisement(float now) {
    engine::AdMediationSdk* sdk = engine::AdMediationSdk::Current();
    if (!sdk || !sdk->screen().isOpen()) {
        // A negative time means no advertisement is open, so the next one gets its own full look.
        // First seen at 12.0, it is not tapped before 13.0.
        adSeenSince_ = -1;
        return false;
    }
    if (adSeenSince_ < 0) {
        adSeenSince_ = now;
        Note("an advertisement is on screen");
    }
    Widget& root = sdk->screen().canvas().root();
    auto* close = root.Find<engine::ui::Button>("AdScreen/Close");
    auto* label = root.Find<engine::ui::Label>("AdScreen/Close/Text");
    // A rewarded one is watched to its end, when its button reads plain "Close".
    if (close && label && label->text() == "Close" && now - adSeenSince_ >= kAdLookSeconds) {
        TapWidget(*close, now);
        Note("closed the advertisement");
    }
    return true;
}

void BotMenu::TapWidget(Widget& widget, float now) {
    if (now < nextTapAt_) return;
    screen_.Tap(kTapFinger, BotTouchScreen::CentreOf(widget));
    nextTapAt_ = now + kTapSeconds;
}

void BotMenu::PlayMenu(game::MainMenu& menu, float now) {
    // Leaving early between taps also keeps the notes below from being written on every frame.
    // Once Start has been tapped, this does nothing more for the life of the bot.
    if (now < nextTapAt_ || startTapped_) return;
    Widget& root = menu.gameObject().GetComponent<game::ScreenCanvas>()->canvas().root();
    // When Shop returns false it has nothing left to do, and the same frame goes on to close the
    // store if it is still open.
    if (!shopped_ && Shop(root)) return;
    Widget* store = root.Find(game::MenuPaths::kStorePanel);
    if (Shown(store)) {
        inStore_ = true;
        if (!plan_.stayInStore) TapWidget(*root.Find(game::MenuPaths::kCloseStore), now);
        return;
    }
    inStore_ = false;
    if (plan_.stayInStore) {
        Note("opening the store to stay in it");
        TapWidget(*root.Find(game::MenuPaths::kStoreButton), now);
        return;
    }
    // Checked before the mode buttons, because the popup being open means a mode is already
    // chosen; otherwise the bot would go on tapping the mode.
    if (Shown(root.Find(game::MenuPaths::kStartPopup))) {
        Note("starting the run");
        TapWidget(*root.Find(game::MenuPaths::kStart), now);
        startTapped_ = true;
        return;
    }
    const bool endlessLocked = Shown(root.Find(game::MenuPaths::kEndlessLock));
    if (plan_.mode == 1 && endlessLocked && !lockNoted_) {
        Note("the endless mode is still locked: playing the story");
        lockNoted_ = true;
    }
    // A plan for mode 1 falls back to the story while the lock is shown, and any other mode number
    // plays the story as well.
    const bool endless = plan_.mode == 1 && !endlessLocked;
    Note(std::string("choosing the ") + (endless ? "endless" : "story") + " mode");
    TapWidget(*root.Find(endless ? game::MenuPaths::kEndless : game::MenuPaths::kStory), now);
}

bool BotMenu::Shop(Widget& root) {
    const float now = engine::Time::unscaledTime();
    if (!Shown(root.Find(game::MenuPaths::kStorePanel))) {
        Note("opening the store to buy " + plan_.buy);
        TapWidget(*root.Find(game::MenuPaths::kStoreButton), now);
        return true;
    }
    Widget* article = FindArticle(root, plan_.buy);
    if (!article) {
        Note("the store has no article called " + plan_.buy);
        shopped_ = true;
        return false;
    }
    auto* name = root.Find<engine::ui::Label>(game::MenuPaths::kItemName);
    auto* caption = article->Find<engine::ui::Label>("Name");
    // The store's name label tells which article is selected. While it differs from the caption of
    // the wanted one, the article is tapped and a later call looks again; only once they match
    // does the purchase go on.
    if (!name || !caption || name->text() != caption->text()) {
        TapWidget(*article, now);
        return true;
    }
    auto* buy = root.Find<engine::ui::Button>(game::MenuPaths::kBuy);
    const std::string price = root.Find<engine::ui::Label>(game::MenuPaths::kPrice)->text();
    // Set before the outcome is known, so there is a single attempt: an article that cannot be
    // bought is noted and not tried again.
    shopped_ = true;
    if (!Shown(buy) || !buy->IsInteractable()) {
        Note("cannot buy " + name->text() + " for " + price + " coins");
        return false;
    }
    const int before = game::PlayerData::Data().coin;
    TapWidget(*buy, now);
    // Takes the name as the store writes it, not as the plan does. The plan may say "soda" and
    // still match "Soda", but LookAtInventory compares names exactly.
    boughtItem_ = name->text();
    Note("bought " + boughtItem_ + " for " + price + " coins (" + std::to_string(before) + " -> " +
         std::to_string(game::PlayerData::Data().coin) + ")");
    return true;
}

void BotMenu::LookAtInventory() {
    // Set ahead of the early returns, since Act relies on it even when nothing was bought.
    runSeen_ = true;
    if (boughtItem_.empty() || inventoryChecked_) return;
    game::UIManager* hud = game::UIManager::Instance();
    // Behind the opening fade nothing can be seen yet.
    if (!hud || Shown(hud->screenFade().loadFX.Get())) return;
    // Set only once the fade is gone, so frames behind it do not use up the single check.
    inventoryChecked_ = true;
    // Ends the check without a note, as this article is not looked for among the slots.
    if (boughtItem_ == "Expulsion") return;
    Widget* slots = hud->canvas().root().Find(game::HudPaths::kSlots);
    for (size_t i = 0; slots && i < slots->childCount(); ++i) {
        auto* slot = dynamic_cast<game::ItemSlot*>(slots->GetChild(i));
        // Children that are not item slots come out of the cast as null and are skipped, as are
        // empty slots.
        if (slot && slot->GetItem() && slot->GetItem()->itemName == boughtItem_) {
            Note("found " + boughtItem_ + " in the inventory (" + slot->txtCount->text() + ")");
            return;
        }
    }
    Note("did not find " + boughtItem_ + " in the inventory");
}

}  // namespace app
