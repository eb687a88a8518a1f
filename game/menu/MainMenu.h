#pragma once
// The main menu scene's own component: the coin store and the way into a
// run. The store lists articles (ItemInStore), each paid with coins or, for
// an item the wallet holds none of and for the expulsion, by a rewarded
// advertisement. The mode buttons open the start popup with the mode's
// description; starting fades the screen, stops time, loads the game scene
// and shows an interstitial, whose end lets time run again.
//
// The widget fields are set by the menu's builder.
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetRef.h"
#include "game/menu/ItemInStore.h"
#include "game/widgets/HudNotice.h"

namespace game {

class MainMenu : public engine::Component {
  public:
    template <class T>
    using WidgetRef = engine::ui::WidgetRef<T>;

    WidgetRef<engine::ui::Widget> storePanel;
    engine::Ref<ItemInStore> defaultItem;
    WidgetRef<engine::ui::Label> itemName, itemDes, priceText;
    WidgetRef<engine::ui::Image> itemIcon;
    WidgetRef<engine::ui::Button> buyBtn, adsBtn;
    WidgetRef<engine::ui::Widget> cannotBuyPanel;
    WidgetRef<engine::ui::Label> cannotBuyText;  // why the article's buttons are gone
    // The menu's notice line: an advertisement that is not there, news from the app.
    engine::Ref<HudNotice> notice;
    WidgetRef<engine::ui::Widget> loadingPanel;  // carries its canvas group
    WidgetRef<engine::ui::Label> txtGamemodeDes;
    engine::Ref<engine::GameObject> gameStartPopup;

    static constexpr float kDimmedAlpha = 0.7f;
    static constexpr const char* kNotForSale = "Not for sale";
    static constexpr const char* kExpulsionHeld = "One expulsion is already held: your next run uses it";
    static constexpr const char* kNoAds = "No ads available now!";
    static constexpr float kNoAdsSeconds = 2;
    static constexpr float kLoadingFadeSeconds = 0.25f;
    static constexpr const char* kStoryDescription =
        "Find and answer all the questions in 7 Exams (Math, Orthography, Art and Informatics) to open the "
        "way "
        "out. The Head Teacher will get angry and run faster if you answer incorrectly and he will also hear "
        "a "
        "noise every time the door is opened. The items can be of great help to you, but be careful with "
        "your "
        "classmates.";
    static constexpr const char* kEndlessDescription =
        "You still need to answer 7 books to pave the way but in this mode the number of books will be "
        "produced "
        "infinitely. How many books can your ability challenge a math teacher with? Remember, items are "
        "still "
        "useful and classmates are still active.";

    ItemInStore* selectingItem() const { return selectingItem_.Get(); }

    // Something the app has to tell the player once (no sound device, say):
    // the next main menu to start shows it on its notice line.
    static void TellAtNextOpening(std::string message) { toldAtOpening_ = std::move(message); }
    static constexpr float kOpeningNoticeSeconds = 5;

    // Says on the notice line that no rewarded advertisement was there to
    // watch; the menu's advertisement listener calls it.
    void TellNoAds();
    void OpenStore();
    void CloseStore();
    void OnSelectItem(ItemInStore* itemInStore);
    // Refreshes the article panel; `x` is ignored (it is the coin signal's change).
    void UpdateBuyInfo(int x = 0);
    void Buy();
    void BuyByAds();
    void GameModeClick(int gameMode);
    void CloseGameStartPopup();
    void StartGame();

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

  private:
    // Hands the selected article over: the expulsion becomes pending, an item
    // goes into the wallet. Returns the name analytics records.
    std::string Grant(ItemInStore& article);
    void LoadGame();

    engine::Ref<ItemInStore> selectingItem_;
    static inline std::string toldAtOpening_;
};

}  // namespace game
