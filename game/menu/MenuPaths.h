/*
 * Gives the menu's widget paths one shared spelling. MenuScreenBuilder takes many widget names
 * from these constants, whole for a child of the root and cut to the last step for a deeper one.
 * Other names, such as those inside the start popup and the settings window, are written out again
 * in the builder, so a rename there has to be made in both places.
 */
#pragma once
// Where the main menu's widgets are, for the autoplay bot and tests
// (canvas.root().Find(path)). Store articles are found under kArticles by the
// article's name: the item's kind name ("Soda", "Key", ...) or "Expulsion".
namespace game {

// Steps are joined by a slash and start below the canvas root, so a path without a slash is a
// direct child of it.
struct MenuPaths {
    static constexpr const char* kTitle = "Title";
    static constexpr const char* kStory = "Modes/Story";
    static constexpr const char* kEndless = "Modes/Endless";
    // A sibling of the endless button and not its child; the builder pins both to the same spot.
    static constexpr const char* kEndlessLock = "Modes/EndlessLock";
    static constexpr const char* kStoreButton = "Buttons/Store";
    static constexpr const char* kLeaderboardButton = "Buttons/Leaderboard";
    static constexpr const char* kSettingsButton = "Buttons/Settings";
    static constexpr const char* kName = "NameBar/Name";
    static constexpr const char* kRename = "NameBar/Rename";
    static constexpr const char* kConfirmName = "NameBar/Confirm";
    static constexpr const char* kNameField = "NameBar/Field";
    // The balance widget is called "Coins" wherever it is built, so this path and kStoreCoins
    // differ only in the parent.
    static constexpr const char* kCoins = "Coins/Text";

    static constexpr const char* kStartPopup = "StartPopup";
    // The "Window" step comes from MenuScreenBuilder::AddWindowLayer, which puts a window of that
    // name in each layer it makes.
    static constexpr const char* kPopupMode = "StartPopup/Window/Mode";
    static constexpr const char* kPopupDescription = "StartPopup/Window/Description";
    static constexpr const char* kStart = "StartPopup/Window/Start";
    static constexpr const char* kClosePopup = "StartPopup/Window/Close";

    static constexpr const char* kStorePanel = "StorePanel";
    // The menu's notice line, over every window.
    static constexpr const char* kNotice = "Notice";
    // Join the article's name and one of the steps below to reach its parts:
    // "StorePanel/Window/Articles/Soda/Left".
    static constexpr const char* kArticles = "StorePanel/Window/Articles";
    static constexpr const char* kItemName = "StorePanel/Window/Details/Name";
    static constexpr const char* kItemDescription = "StorePanel/Window/Details/Description";
    static constexpr const char* kItemIcon = "StorePanel/Window/Details/Icon";
    static constexpr const char* kPrice = "StorePanel/Window/Details/Price/Text";
    static constexpr const char* kBuy = "StorePanel/Window/Details/Buy";
    static constexpr const char* kBuyByAds = "StorePanel/Window/Details/Ads";
    static constexpr const char* kCannotBuy = "StorePanel/Window/Details/CannotBuy";

    static constexpr const char* kStoreCoins = "StorePanel/Window/Coins/Text";
    static constexpr const char* kCloseStore = "StorePanel/Window/Close";
    // Below one article.
    static constexpr const char* kArticleLeft = "Left";
    static constexpr const char* kArticleBorder = "Border";

    static constexpr const char* kSettingsPanel = "SettingsPanel";
    // Each toggle row is a widget with the setting's name that holds a child called "Toggle";
    // slider rows hold a "Slider" in the same way.
    static constexpr const char* kSfx = "SettingsPanel/Window/Sfx/Toggle";
    static constexpr const char* kMusic = "SettingsPanel/Window/Music/Toggle";
    static constexpr const char* kCaptions = "SettingsPanel/Window/Captions/Toggle";
    static constexpr const char* kColourLabels = "SettingsPanel/Window/ColourLabels/Toggle";
    static constexpr const char* kCameraSpeed = "SettingsPanel/Window/CameraSpeed/Slider";
    static constexpr const char* kResolution = "SettingsPanel/Window/Resolution/Slider";
    // Lives in the same row as the slider, as a second child beside it.
    static constexpr const char* kResolutionValue = "SettingsPanel/Window/Resolution/Value";
    static constexpr const char* kCloseSettings = "SettingsPanel/Window/Close";

    // The cover that fades in when a run starts, not the leaderboard's loading panel.
    static constexpr const char* kLoading = "Loading";
};

}  // namespace game
