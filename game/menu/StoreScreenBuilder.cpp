/*
 * Lays out the store window and hands its widgets to the MainMenu, which the buttons call back
 * into. Build comes first: it creates the hidden panel, the article grid and the details, and sets
 * menu.storePanel. AddArticle then looks the grid up through that pointer for each article, so it
 * can't run before Build. The listeners keep a reference to the menu, which therefore has to
 * outlive the buttons.
 */
#include "game/menu/StoreScreenBuilder.h"

#include "engine/ui/GridLayoutGroup.h"
#include "game/menu/MenuPaths.h"
#include "game/menu/MenuScreenBuilder.h"
#include "game/widgets/ScreenWidgets.h"

namespace game {

namespace {

using engine::Color;
namespace ui = engine::ui;
using namespace ScreenWidgets;

constexpr engine::Vector2 kTopLeft{0, 1};

// Fills the details from both ends: icon, name and description hang from the top and end at 330 +
// 180 = 510, while price and buttons stand on the bottom edge. The price box reaches 170 + 80 =
// 250 up, which is 510 from the top of the 760 high panel, so making either part taller causes an
// overlap.
void BuildDetails(ui::Widget& window, MainMenu& menu) {
    auto& details = AddImage(window, "Details", "panel", {0.16f, 0.16f, 0.2f, 1});
    Pin(details, {1, 1}, {1, 1}, {-40, -150}, {700, 760});
    // The articles end 150 + 760 = 910 down, so 930 leaves a gap of 20, and 930 + 760 = 1690 still
    // fits the upright window's 1720.
    PinUpright(details, {0.5f, 1}, {0.5f, 1}, {0, -930}, {700, 760});  // under the articles
    details.SetRaycastTarget(true);
    auto& icon = AddImage(details, "Icon", "", Color::white());
    Pin(icon, {0.5f, 1}, {0.5f, 1}, {0, -30}, {200, 200});
    menu.itemIcon = &icon;
    auto& name = AddLabel(details, "Name", "", 56, ui::TextAnchor::MiddleCenter);
    Pin(name, {0.5f, 1}, {0.5f, 1}, {0, -240}, {660, 80});
    menu.itemName = &name;
    auto& description = AddLabel(details, "Description", "", 36, ui::TextAnchor::UpperLeft);
    Pin(description, {0.5f, 1}, {0.5f, 1}, {0, -330}, {640, 180});
    description.SetWrap(true);
    menu.itemDes = &description;

    auto& price = details.AddChild<ui::Widget>("Price");
    Pin(price, {0.5f, 0}, {0.5f, 0}, {0, 170}, {300, 80});
    Pin(AddImage(price, "Icon", "item_coin", Color::white()), {0, 0.5f}, {0, 0.5f}, {0, 0}, {70, 70});
    auto& priceText = AddLabel(price, "Text", "", 56, ui::TextAnchor::MiddleLeft);
    // Keeps the text clear of the coin: the stretched label loses 90 of its 300 width and moves 45
    // right, so it runs from 90 to 300, past the 70 wide icon.
    priceText.rectTransform().sizeDelta = {-90, 0};
    priceText.rectTransform().anchoredPosition = {45, 0};
    menu.priceText = &priceText;

    auto& buy = AddCaptionButton(details, "Buy", "Buy");
    Pin(buy, {0.5f, 0}, {0.5f, 0}, {-165, 40}, {300, 120});
    buy.onClick.AddListener([&menu] { menu.Buy(); });
    menu.buyBtn = &buy;
    auto& ads = AddCaptionButton(details, "Ads", "Watch ad");
    Pin(ads, {0.5f, 0}, {0.5f, 0}, {165, 40}, {300, 120});
    ads.onClick.AddListener([&menu] { menu.BuyByAds(); });
    menu.adsBtn = &ads;
    // Shares the bottom strip with the two buttons, so it starts hidden; showing it together with
    // them would draw one over the other.
    auto& cannotBuy = AddLabel(details, "CannotBuy", MainMenu::kNotForSale, 40, ui::TextAnchor::MiddleCenter);
    Pin(cannotBuy, {0.5f, 0}, {0.5f, 0}, {0, 40}, {640, 120});
    cannotBuy.SetWrap(true);
    cannotBuy.SetActive(false);
    // One label serves as both the panel to show and the text to fill.
    menu.cannotBuyPanel = &cannotBuy;
    menu.cannotBuyText = &cannotBuy;
}

}  // namespace

ui::Label& StoreScreenBuilder::Build(ui::Widget& root, MainMenu& menu) {
    auto& panel = MenuScreenBuilder::AddWindowLayer(root, MenuPaths::kStorePanel, {1760, 960});
    panel.SetActive(false);
    ui::Widget& window = *panel.Find("Window");
    // Upright, the article's details go under the articles.
    PinUpright(window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1040, 1720});
    auto& title = AddLabel(window, "Title", "STORE", 80, ui::TextAnchor::MiddleLeft);
    Pin(title, kTopLeft, kTopLeft, {50, -20}, {600, 110});
    PinUpright(title, kTopLeft, kTopLeft, {50, -20}, {460, 110});  // clear of the coins

    auto& articles = window.AddChild<ui::Widget>("Articles");
    // Sized for three columns and three rows of cells: 3 * 300 + 2 * 20 = 940 wide and 3 * 240 + 2
    // * 20 = 760 high. A tenth article would start a row below this area.
    Pin(articles, kTopLeft, kTopLeft, {40, -150}, {940, 760});
    auto& grid = articles.SetLayoutGroup<ui::GridLayoutGroup>();
    grid.cellSize = {300, 240};
    grid.spacing = {20, 20};
    grid.constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;

    BuildDetails(window, menu);
    // The close button takes the 30 to 150 nearest the right edge, so 180 leaves a gap of 30
    // beside it.
    ui::Label& coins = MenuScreenBuilder::AddCoinBalance(window, {-180, -30});
    auto& close = AddControl<ui::Button>(window, "Close", "panel", kButtonFace);
    Pin(close, {1, 1}, {1, 1}, {-30, -30}, {120, 100});
    AddImage(close, "Icon", "cross", Color::white()).rectTransform().sizeDelta = {-40, -20};
    close.onClick.AddListener([&menu] { menu.CloseStore(); });
    menu.storePanel = &panel;
    return coins;
}

ui::Widget& StoreScreenBuilder::AddArticle(MainMenu& menu, ItemInStore& article, const std::string& name,
                                           const std::string& caption) {
    // Find starts at the panel, so the panel's own name and the separator after it are cut from
    // the full path. This relies on kArticles beginning with kStorePanel.
    ui::Widget& articles = *menu.storePanel->Find(
        std::string(MenuPaths::kArticles).substr(std::string(MenuPaths::kStorePanel).size() + 1));
    auto& face = AddControl<ui::Button>(articles, name, "panel", kButtonFace);
    // Behind the icon and the text, lighting the whole face.
    auto& border = AddImage(face, MenuPaths::kArticleBorder, "panel", {1, 0.85f, 0.2f, 0.35f});
    border.SetActive(false);
    auto& icon = AddImage(face, "Icon", "", Color::white());
    Pin(icon, {0.5f, 1}, {0.5f, 1}, {0, -20}, {140, 140});
    auto& label = AddLabel(face, "Name", caption, 34, ui::TextAnchor::MiddleCenter);
    Pin(label, {0.5f, 0}, {0.5f, 0}, {0, 14}, {290, 60});
    auto& left = AddLabel(face, MenuPaths::kArticleLeft, "", 40, ui::TextAnchor::UpperRight);
    Pin(left, {1, 1}, {1, 1}, {-16, -10}, {90, 56});
    // A press after the article is gone finds null and does nothing.
    engine::Ref<ItemInStore> ref(&article);
    face.onClick.AddListener([ref] {
        if (ItemInStore* a = ref.Get()) a->OnClick();
    });
    article.mainMenu = &menu;
    article.icon = &icon;
    article.selectBorder = &border;
    article.currentLeft = &left;
    return face;
}

}  // namespace game
