// The store: selecting, buying with coins or an advertisement, the expulsion.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/services/ScriptedAdViewer.h"
#include "game/menu/Expulsion.h"
#include "tests/game/menu/MenuFixture.h"

using namespace game;
using testing_support::MenuTest;

namespace {

// Opens the real menu through the MenuTest fixture and works it by taps, then compares three
// records of one purchase: the shown text, the player's data and the analytics events. Balances
// and owned items are set up before the menu opens, so the first thing drawn already reflects
// them.
class MenuStoreTest : public MenuTest {
  protected:
    // Ends with the article selected, so a test can go straight to the buy buttons. The ASSERT
    // returns from this helper alone: if the panel fails to show, the article is not tapped, but
    // the calling test still runs on.
    void OpenStoreOn(const std::string& article) {
        Open();
        Tap(MenuPaths::kStoreButton);
        ASSERT_TRUE(Shown(MenuPaths::kStorePanel));
        Tap(Article(article));
    }
    // Checks contains before at, so asking about an item not held gives 0 without throwing and
    // without adding an entry to the player's data.
    int Owned(ItemIdentity id) {
        auto& items = PlayerData::Data().itemList;
        return items.contains(id) ? items.at(id) : 0;
    }
    // Compares whole names, so counting "buy" does not pick up a "buy_by_ads" event.
    long Count(const std::string& event) {
        const auto names = AnalyticsEventNames();
        return std::count(names.begin(), names.end(), event);
    }
};

}  // namespace

// One article holds the border at a time: selecting Key has to take it away from Scissors as well
// as draw its own, and the name, description, price and icon in the shared detail area change with
// it.
TEST_F(MenuStoreTest, TheDefaultArticleIsSelectedWheneverTheMenuOpensAndAnotherTakesItsBorder) {
    Open();
    Tap(MenuPaths::kStoreButton);
    EXPECT_EQ(Text(MenuPaths::kItemName), "Scissors");
    EXPECT_TRUE(Shown(Article("Scissors") + "/" + MenuPaths::kArticleBorder));
    Tap(Article("Key"));
    EXPECT_EQ(Text(MenuPaths::kItemName), "Key");
    EXPECT_EQ(Text(MenuPaths::kItemDescription), "all about Key");
    EXPECT_EQ(Text(MenuPaths::kPrice), "70");
    EXPECT_EQ(Find<engine::ui::Image>(MenuPaths::kItemIcon)->sprite().name, "icon Key");
    EXPECT_FALSE(Shown(Article("Scissors") + "/" + MenuPaths::kArticleBorder));
    EXPECT_TRUE(Shown(Article("Key") + "/" + MenuPaths::kArticleBorder));
    Tap(MenuPaths::kCloseStore);
    EXPECT_FALSE(Shown(MenuPaths::kStorePanel));
}

// The boundary case of affording something: 30 coins against a price of 30 must be accepted,
// leaving 0. Analytics is started first because the end of the test reads the recorded event.
TEST_F(MenuStoreTest, BuyingWithExactlyTheBalanceLeavesNothingAndDimsTheBuyButton) {
    Start();
    WaitForAnalytics();
    SetCoins(30);
    OpenStoreOn("Soda");
    EXPECT_EQ(Text(MenuPaths::kStoreCoins), "30");
    EXPECT_TRUE(Usable(MenuPaths::kBuy));
    EXPECT_FLOAT_EQ(Alpha(MenuPaths::kBuy), 1);
    Tap(MenuPaths::kBuy);
    EXPECT_EQ(PlayerData::Data().coin, 0);
    EXPECT_EQ(Text(MenuPaths::kStoreCoins), "0");
    EXPECT_EQ(Text(MenuPaths::kCoins), "0") << "the menu's balance behind the store follows too";
    EXPECT_EQ(Owned(ItemIdentity::Soda), 1);
    EXPECT_EQ(Text(Article("Soda") + "/" + MenuPaths::kArticleLeft), "1");
    EXPECT_FALSE(Usable(MenuPaths::kBuy));
    EXPECT_FLOAT_EQ(Alpha(MenuPaths::kBuy), MainMenu::kDimmedAlpha);
    Tap(MenuPaths::kBuy);  // a dimmed button takes no press
    EXPECT_EQ(Owned(ItemIdentity::Soda), 1);
    // One more frame passes before the records are read, and the ASSERT after it keeps back() from
    // being called on an empty list, which would be undefined.
    Step(0.1f);
    const auto records = AnalyticsRecords();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back()["event"], "buy");
    // Searches the whole dumped record, so the check does not depend on which field holds the
    // article. The quotes are part of the search, which rules out a longer name that merely
    // contains Soda.
    EXPECT_EQ(records.back().dump().find("\"Soda\"") != std::string::npos, true);
}

// The two ways of paying have separate limits. Coins buy a second Key, 500 - 70 = 430, while the
// advertisement is offered only for an article of which none is held, as Spray then shows.
TEST_F(MenuStoreTest, OwningAnItemDisablesTheAdvertisementButNotBuyingMoreWithCoins) {
    PlayerData::Data().itemList[ItemIdentity::Key] = 1;
    SetCoins(500);
    OpenStoreOn("Key");
    EXPECT_EQ(Text(Article("Key") + "/" + MenuPaths::kArticleLeft), "1");
    EXPECT_FALSE(Usable(MenuPaths::kBuyByAds));
    EXPECT_FLOAT_EQ(Alpha(MenuPaths::kBuyByAds), MainMenu::kDimmedAlpha);
    EXPECT_TRUE(Usable(MenuPaths::kBuy));
    Tap(MenuPaths::kBuy);
    EXPECT_EQ(Owned(ItemIdentity::Key), 2);
    EXPECT_EQ(PlayerData::Data().coin, 430);
    Tap(Article("Spray"));
    EXPECT_TRUE(Usable(MenuPaths::kBuyByAds)) << "none held of this one";
}

// This article is held as a flag in the preferences, not as a count in the item list, so its
// "left" number goes between 0 and 1. The purchase takes 150 - 100 = 50 coins, which is why the
// later visit finds the coin button dimmed though the article is on sale again.
TEST_F(MenuStoreTest, TheExpulsionShowsOneOwnedAndHidesItsButtonsUntilARunHasUsedIt) {
    SetCoins(150);
    OpenStoreOn("Expulsion");
    EXPECT_EQ(Text(MenuPaths::kItemName), "Expulsion");
    EXPECT_EQ(Text(MenuPaths::kPrice), "100");
    EXPECT_EQ(Text(MenuPaths::kItemDescription), MenuBuilder::kExpulsionDescription);
    EXPECT_EQ(Find<engine::ui::Image>(MenuPaths::kItemIcon)->sprite().name, "expulsion");
    EXPECT_EQ(Text(Article("Expulsion") + "/" + MenuPaths::kArticleLeft), "0");
    Tap(MenuPaths::kBuy);
    EXPECT_EQ(PlayerData::Data().coin, 50);
    EXPECT_EQ(prefs().GetInt(GameplayCore::ExpulsionKey, 0), 1);
    EXPECT_EQ(Text(Article("Expulsion") + "/" + MenuPaths::kArticleLeft), "1");
    EXPECT_FALSE(Shown(MenuPaths::kBuy));
    EXPECT_FALSE(Shown(MenuPaths::kBuyByAds));
    EXPECT_TRUE(Shown(MenuPaths::kCannotBuy)) << "the buttons' place says why they went";
    EXPECT_EQ(Text(MenuPaths::kCannotBuy), MainMenu::kExpulsionHeld);

    // A run expels someone and clears the flag; the store shows it on its next opening.
    prefs().SetInt(GameplayCore::ExpulsionKey, 0);
    // The old menu is destroyed and a frame goes by before OpenStoreOn opens another, so what is
    // read next comes from a menu built after the flag was cleared.
    engine::Destroy(&menu->gameObject());
    Step(1.f / 60);
    OpenStoreOn("Expulsion");
    EXPECT_EQ(Text(Article("Expulsion") + "/" + MenuPaths::kArticleLeft), "0");
    EXPECT_TRUE(Shown(MenuPaths::kBuy));
    EXPECT_FALSE(Shown(MenuPaths::kCannotBuy));
    EXPECT_FALSE(Usable(MenuPaths::kBuy)) << "50 coins are not enough";
    EXPECT_TRUE(Usable(MenuPaths::kBuyByAds));
}

// Plays the same offer twice, first cut short and then watched through, so the only difference
// between no grant and a grant is whether the advertisement reached its end.
TEST_F(MenuStoreTest, AWatchedAdvertisementGrantsTheArticleForNoCoinsAndAClosedOneGrantsNothing) {
    Start();
    WaitForAnalytics();
    Run(4.f);  // the rewarded format loads
    // Without this check the closed half could pass for the wrong reason: with no advertisement
    // ready, nothing would be granted either.
    ASSERT_TRUE(ServiceManager::IsRewardReady());
    SetCoins(5);
    OpenStoreOn("Food");
    // The viewer leaves after 1 second, and the 2 seconds run below outlast that, so the count of
    // 0 is read after the closing and not during the showing.
    SetViewer(engine::ScriptedAdViewer::CloseAfter(1));
    Tap(MenuPaths::kBuyByAds);
    Run(2.f);
    EXPECT_EQ(Owned(ItemIdentity::Food), 0);

    SetViewer(engine::ScriptedAdViewer::WatchToEnd());
    // The first showing used up the loaded advertisement, so time is given for the next one and
    // its readiness is checked again before the second tap.
    Run(1.f);
    ASSERT_TRUE(ServiceManager::IsRewardReady());
    Tap(MenuPaths::kBuyByAds);
    // Runs half a second past the full length, so the grant has happened by the time the counts
    // are read.
    Run(kAdSeconds + 0.5f);
    EXPECT_EQ(Owned(ItemIdentity::Food), 1);
    EXPECT_EQ(PlayerData::Data().coin, 5);
    EXPECT_FALSE(Usable(MenuPaths::kBuyByAds)) << "one is held now";
    // Two showings but one event: the closed one must not be logged as a purchase, and a purchase
    // by advertisement must not be logged as one with coins.
    EXPECT_EQ(Count("buy_by_ads"), 1);
    EXPECT_EQ(Count("buy"), 0);
}

TEST_F(MenuStoreTest, AnArticleNotForSaleShowsTheNoteInsteadOfItsButtons) {
    Open();
    auto* article =
        menu->gameObject().transform().Find("Article Key")->gameObject().GetComponent<ItemInStore>();
    // Set after the menu is built but before the article is tapped, so the selection is what has
    // to notice the flag.
    article->IsCannotBuy = true;
    Tap(MenuPaths::kStoreButton);
    Tap(Article("Key"));
    EXPECT_TRUE(Shown(MenuPaths::kCannotBuy));
    EXPECT_EQ(Text(MenuPaths::kCannotBuy), MainMenu::kNotForSale);
    EXPECT_FALSE(Shown(MenuPaths::kBuy));
    EXPECT_FALSE(Shown(MenuPaths::kBuyByAds));
    // The note and the buttons share one place, so choosing an article that is for sale has to
    // take the note away again.
    Tap(Article("Soda"));
    EXPECT_FALSE(Shown(MenuPaths::kCannotBuy));
}

// The fill rate is set to 0 before the services start, so no request made during the 4 seconds of
// loading can be answered.
TEST_F(MenuStoreTest, WatchingWithNoAdvertisementReadySaysSoAndGrantsNothing) {
    Format(engine::AdFormat::Rewarded).fillRate = 0;
    Start();
    WaitForAnalytics();
    Run(4.f);
    ASSERT_FALSE(ServiceManager::IsRewardReady());
    OpenStoreOn("Food");
    Tap(MenuPaths::kBuyByAds);
    Run(0.5f);
    EXPECT_TRUE(Shown(MenuPaths::kNotice));
    EXPECT_EQ(Text(MenuPaths::kNotice), MainMenu::kNoAds);
    EXPECT_FLOAT_EQ(Find<engine::ui::Label>(MenuPaths::kNotice)->color().a, 1);
    EXPECT_GT(Find(MenuPaths::kNotice)->GetSiblingIndex(), Find(MenuPaths::kStorePanel)->GetSiblingIndex())
        << "over the store";
    EXPECT_EQ(Owned(ItemIdentity::Food), 0);
    // With the half second already run this makes 2.5 seconds since the tap, past the notice's
    // two.
    Run(2.f);
    EXPECT_FALSE(Shown(MenuPaths::kNotice)) << "for two seconds";
}
