/*
 * Assembles the menu in two layers: the screen builders make the widgets and return pointers to
 * them, then the functions here put components on child objects and hand them those pointers. A
 * window is opened and closed by switching its child object, and the ScreenPanel on that object
 * ties the widget to it. Screens built later lie over earlier ones, so the order of calls in Build
 * is also the stacking order.
 */
#include "game/menu/MenuBuilder.h"

#include "engine/core/Scene.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/ClickBinding.h"
#include "game/foundation/ItemIdentity.h"
#include "game/menu/Expulsion.h"
#include "game/menu/GameModeText.h"
#include "game/menu/LeaderBoardBuilder.h"
#include "game/menu/LockLevel.h"
#include "game/menu/MenuPaths.h"
#include "game/menu/MenuScreenBuilder.h"
#include "game/menu/Rename.h"
#include "game/menu/SettingPopup.h"
#include "game/menu/StoreScreenBuilder.h"
#include "game/services/AnalyticsEventLogger.h"
#include "game/services/RewardAdsFailedListener.h"
#include "game/widgets/PlayerCoinStream.h"
#include "game/widgets/ScreenCanvas.h"
#include "game/widgets/ScreenPanel.h"

namespace game {

namespace {

namespace ui = engine::ui;

// The menu is the only screen of its scene.
constexpr int kMenuScreenOrder = 0;

// The active state is set before the caller adds components, so the components of a closed window
// are added to an object that is already off.
engine::GameObject& Child(engine::GameObject& parent, const std::string& name, bool active) {
    engine::GameObject* child = engine::CreateGameObject(name, &parent.transform());
    child->SetActive(active);
    return *child;
}

// Serves both opening and closing buttons through `open`. A null button is skipped, and the weak
// reference turns a press after the object is gone into nothing.
void OpenOnClick(ui::Button* button, engine::GameObject& object, bool open) {
    if (!button) return;
    engine::Ref<engine::GameObject> ref(&object);
    button->onClick.AddListener([ref, open] {
        if (engine::GameObject* o = ref.Get()) o->SetActive(open);
    });
}

// A rewarded advertisement asked for on the menu (the store's "Watch ad")
// and not there: the menu says so on its notice line.
void TellWhenNoAdvertisement(engine::GameObject& object, MainMenu& menu) {
    object.AddComponent<RewardAdsFailedListener>()->onAdsFailToShow.AddListener(&menu, &MainMenu::TellNoAds);
}

// Each window the player opens from the menu's button row is counted in
// analytics under its own event name.
void LogOpening(engine::GameObject& object, ui::Button* button, const char* eventName) {
    if (!button) return;
    // One logger for each button, since each carries a single event name; three of them sit side
    // by side on the menu's object.
    auto* logger = object.AddComponent<AnalyticsEventLogger>();
    logger->eventName = eventName;
    OnClick(*button, *logger, &AnalyticsEventLogger::LogEvent);
}

void ShowName(ui::Label& label) {
    // Reads the stored name and not the input field, so a confirmed name must be saved before
    // OnNameConfirm is raised. A missing or empty name shows as "Player".
    const std::string name = engine::Prefs::Current().GetString(Rename::kNameKey, "");
    label.SetText(name.empty() ? "Player" : name);
}

void AddSettings(engine::GameObject& object, const MenuScreen& screen) {
    // The window is dereferenced and must exist, while OpenOnClick tolerates missing buttons.
    ScreenPanel::Add(object, *screen.settingsWindow);
    auto* settings = object.AddComponent<SettingPopup>();
    settings->sfxTgl = screen.sfx;
    settings->bgmTgl = screen.music;
    settings->captionsTgl = screen.captions;
    settings->colourLabelsTgl = screen.colourLabels;
    settings->cameraSpeed = screen.cameraSpeed;
    settings->resolution = screen.resolution;
    settings->resolutionValue = screen.resolutionValue;
    OpenOnClick(screen.settingsButton, object, true);
    OpenOnClick(screen.settingsClose, object, false);
}

void AddRename(engine::GameObject& object, const MenuScreen& screen) {
    // The panel here is the input field itself: switching the Rename object on brings up the field
    // over the name.
    ScreenPanel::Add(object, *screen.nameField);
    auto* rename = object.AddComponent<Rename>();
    rename->inputField = screen.nameField;
    rename->renameBtn = screen.renameButton;
    rename->confirmBtn = screen.confirmName;
    OpenOnClick(screen.renameButton, object, true);
    engine::Ref<Rename> ref(rename);
    // Shared by the OK button and the field's submit, so both ways of confirming do the same.
    auto confirm = [ref] {
        if (Rename* r = ref.Get()) r->OnConfirmName();
    };
    screen.confirmName->onClick.AddListener(confirm);
    screen.nameField->onSubmit.AddListener([confirm](const std::string&) { confirm(); });
    // Shows the stored name at once; the listener below repeats this after each confirmed change.
    ShowName(*screen.name);
    ui::WidgetRef<ui::Label> name(screen.name);
    rename->OnNameConfirm.AddListener([name] {
        if (ui::Label* label = name.Get()) ShowName(*label);
    });
}

void ShowCoins(engine::GameObject& object, ui::Label* label) {
    object.AddComponent<PlayerCoinStream>()->text = label;
}

void AddArticles(engine::GameObject& menuObject, MainMenu& menu, const ItemDefine& items) {
    for (const auto& [id, item] : items.itemDefines) {
        // Empty catalogue entries get no article.
        if (!item) continue;
        std::string kind;
        // An id that is not in kItemKindNames leaves `kind` empty, and the article is then built
        // without a kind name.
        for (const ItemKindName& k : kItemKindNames)
            if (k.id == id) kind = k.name;
        auto* article = Child(menuObject, "Article " + kind, true).AddComponent<ItemInStore>();
        // A bare pointer into the catalogue, which therefore has to outlive the menu's articles.
        article->item = item.get();
        StoreScreenBuilder::AddArticle(menu, *article, kind, item->itemName);
        // A catalogue without this kind sets no default here, and the menu then opens with an
        // empty article panel.
        if (kind == MenuBuilder::kDefaultArticle) menu.defaultItem = article;
    }
    auto* expulsion = Child(menuObject, "Article Expulsion", true).AddComponent<Expulsion>();
    expulsion->Description = MenuBuilder::kExpulsionDescription;
    StoreScreenBuilder::AddArticle(menu, *expulsion, "Expulsion", "Expulsion");
    // Must follow AddArticle, which is relied on to have set `icon`.
    expulsion->icon->SetSprite(ui::Sprite("expulsion"));
}

}  // namespace

MainMenu& MenuBuilder::Build(const ItemDefine& items, const LeaderBoardContent& leaderboard) {
    // Filled in by the callback through its reference capture, so the return below depends on
    // Instantiate running the callback before it comes back.
    MainMenu* made = nullptr;
    engine::Instantiate(engine::Prefab{
        "MainMenu", [&](engine::GameObject& go) {
            ui::Widget& root = go.AddComponent<ScreenCanvas>(kMenuScreenOrder)->canvas().root();
            auto* menu = made = go.AddComponent<MainMenu>();
            MenuScreen screen = MenuScreenBuilder::Build(root, *menu);
            ui::Label& storeCoins = StoreScreenBuilder::Build(root, *menu);
            LeaderBoard* board = LeaderBoardBuilder::Build(root, leaderboard, &go.transform());
            OpenOnClick(screen.leaderboardButton, board->gameObject(), true);
            // Comes after the store and the leaderboard so that the cover hides them too; the
            // notice follows and stays readable over everything.
            MenuScreenBuilder::BuildCover(root, *menu);
            MenuScreenBuilder::BuildNotice(root, *menu);
            TellWhenNoAdvertisement(go, *menu);
            LogOpening(go, screen.storeButton, MenuBuilder::kStoreOpenedEvent);
            LogOpening(go, screen.leaderboardButton, MenuBuilder::kLeaderboardOpenedEvent);
            LogOpening(go, screen.settingsButton, MenuBuilder::kSettingsOpenedEvent);

            // Each panel's ScreenPanel comes first, so the components beside it
            // act on a shown widget.
            AddSettings(Child(go, "Settings", false), screen);
            AddRename(Child(go, "Rename", false), screen);
            engine::GameObject& popup = Child(go, "StartPopup", false);
            ScreenPanel::Add(popup, *screen.startPopup);
            // Sits below the popup's object and so comes on with it, by which time GameModeClick
            // has already stored the new mode.
            Child(popup, "ModeText", true).AddComponent<GameModeText>()->text = screen.popupMode;
            menu->gameStartPopup = &popup;
            // Starts switched on, unlike the windows, because LockLevel makes its check when
            // enabled and switches this object off if the lock is open.
            engine::GameObject& lock = Child(go, "EndlessLock", true);
            ScreenPanel::Add(lock, *screen.endlessLock);
            lock.AddComponent<LockLevel>();
            ShowCoins(Child(go, "Coins", true), screen.coins);
            ShowCoins(Child(go, "StoreCoins", true), &storeCoins);
            AddArticles(go, *menu, items);
        }});
    return *made;
}

}  // namespace game
