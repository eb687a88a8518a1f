/*
 * Lays out the menu's widgets and returns, in a MenuScreen, pointers to those that get a component
 * later. Pin gives a widget its usual place and PinUpright a second one for upright screens; the
 * offsets depend on each other, so moving one widget usually means checking its neighbours.
 * Widgets built later lie over earlier ones. The cover and the notice have calls of their own so
 * that the caller can build other screens below them. Clicks that need only MainMenu are wired
 * here, the others by MenuBuilder.
 */
#include "game/menu/MenuScreenBuilder.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/ClickBinding.h"
#include "game/menu/MenuPaths.h"
#include "game/widgets/ScreenWidgets.h"

namespace game {

namespace {

using engine::Color;
using engine::Vector2;
namespace ui = engine::ui;
using namespace ScreenWidgets;

// Behind the name bar and the coin balance, light enough for the backdrop to show through.
constexpr Color kShade{0, 0, 0, 0.45f};

constexpr Color kNight{0.04f, 0.05f, 0.06f, 1};
constexpr Color kBlood{0.8f, 0.08f, 0.06f, 1};
constexpr Color kWindowFace{0.1f, 0.1f, 0.13f, 0.97f};
// Laid over the whole screen behind an open window.
constexpr Color kDim{0, 0, 0, 0.75f};
constexpr Vector2 kCentre{0.5f, 0.5f};
// The two mode cards, either side of the middle, clear of the head teacher's
// portrait at the right.
constexpr Vector2 kModeCard{500, 220};
// Half the distance between the card centres: cards 500 wide at -280 and 280 leave 60 free between
// them.
constexpr float kModeCardX = 280;
// The same for stacked cards: 220 high at 130 and -130 leaves 40 between them.
constexpr float kModeCardY = 130;  // upright

// The path's last step, for building under the path's parent.
std::string Leaf(const char* path) {
    const std::string p = path;
    // "Modes/Story" gives "Story". Without a slash rfind returns npos, adding 1 wraps to 0, and
    // the whole path comes back.
    return p.substr(p.rfind('/') + 1);
}

void BuildBackdrop(ui::Widget& root) {
    AddImage(root, "Backdrop", "", kNight);
    auto& floor = AddImage(root, "Floor", "", {0.09f, 0.1f, 0.09f, 1});
    // The floor ends at 0.28 of the height, exactly where the lockers begin; change both together.
    floor.rectTransform().anchorMax = {1, 0.28f};
    // Lockers down the hall, darker towards the far end.
    auto& lockers = root.AddChild<ui::Widget>("Lockers");
    lockers.rectTransform().Stretch();
    for (int i = 0; i < 14; ++i) {
        // The shade climbs from 0.08 at locker 0 to 0.152 at locker 6, then starts over at locker
        // 7.
        const float shade = 0.08f + 0.012f * float(i % 7);
        auto& locker =
            AddImage(lockers, "Locker" + std::to_string(i), "", {shade, shade + 0.04f, shade + 0.05f, 1});
        auto& r = locker.rectTransform();
        // Each locker takes a fourteenth of the width less 0.004 at either side, which leaves a
        // gap of 0.008 between neighbours.
        r.anchorMin = {float(i) / 14 + 0.004f, 0.28f};
        r.anchorMax = {float(i + 1) / 14 - 0.004f, 0.62f};
    }
    auto& teacher = AddImage(root, "HeadTeacher", "menu_teacher", Color::white());
    // On a reference 1920 wide the portrait starts at 1920 - 10 - 420 = 1490, just where the right
    // mode card ends (960 + 280 + 250), so neither has room to grow towards the other.
    Pin(teacher, {1, 0}, {1, 0}, {-10, 250}, {420, 420});
}

void BuildTitle(ui::Widget& root) {
    auto& title = AddLabel(root, MenuPaths::kTitle, "SCHOOL", 170, ui::TextAnchor::MiddleCenter);
    // Its width is bounded by the name bar, which ends at 40 + 600 = 640, where the title starts
    // on a 1920 wide reference (960 - 320).
    Pin(title, {0.5f, 1}, {0.5f, 1}, {0, -50}, {640, 210});
    PinUpright(title, {0.5f, 1}, {0.5f, 1}, {0, -170}, {640, 210});  // under the name and the coins
    title.SetColor(kBlood);
    auto& line =
        AddLabel(root, "Tagline", "Answer right. Keep quiet. Get out.", 44, ui::TextAnchor::MiddleCenter);
    // Follows the title directly: that one ends 50 + 210 = 260 below the top. Upright it ends at
    // 380 and this line starts at 390.
    Pin(line, {0.5f, 1}, {0.5f, 1}, {0, -260}, {1400, 70});
    PinUpright(line, {0.5f, 1}, {0.5f, 1}, {0, -390}, {1000, 70});
    line.SetColor({0.75f, 0.75f, 0.7f, 1});
}

// Upright the cards stand one over the other.
void PinModeCard(ui::Widget& card, float x) {
    Pin(card, kCentre, kCentre, {x, 0}, kModeCard);
    // The sign of x picks the place: the story card at -280 goes above the middle, the endless
    // card at 280 below it. The lock passes the same x as the endless card and so follows it in
    // both layouts.
    PinUpright(card, kCentre, kCentre, {0, x < 0 ? kModeCardY : -kModeCardY}, kModeCard);
}

ui::Button& BuildModeButton(ui::Widget& modes, const char* path, float x, const std::string& caption,
                            const std::string& line) {
    // Named by the last step of the path, so `modes` has to be the widget the rest of the path
    // leads to.
    auto& button = AddControl<ui::Button>(modes, Leaf(path), "panel", kButtonFace);
    PinModeCard(button, x);
    auto& name = AddLabel(button, "Caption", caption, 70, ui::TextAnchor::MiddleCenter);
    // The caption keeps the upper 58 percent of the card and the line below it the lower 42, so
    // the two values of 0.42 belong together.
    name.rectTransform().anchorMin = {0, 0.42f};
    auto& sub = AddLabel(button, "Line", line, 34, ui::TextAnchor::MiddleCenter);
    sub.rectTransform().anchorMax = {1, 0.42f};
    sub.SetColor({0.75f, 0.75f, 0.7f, 1});
    return button;
}

ui::Widget& BuildModes(ui::Widget& root, MainMenu& menu) {
    auto& modes = root.AddChild<ui::Widget>("Modes");
    // Just large enough for both cards: 2 * 280 + 500 = 1060 across, or 2 * 130 + 220 = 480 down
    // when upright.
    Pin(modes, kCentre, kCentre, {0, 20}, {2 * kModeCardX + kModeCard.x, kModeCard.y});
    PinUpright(modes, kCentre, kCentre, {0, 100}, {kModeCard.x, 2 * kModeCardY + kModeCard.y});
    auto& story =
        BuildModeButton(modes, MenuPaths::kStory, -kModeCardX, "Story", "7 notebooks, then the exit");
    // The number becomes GameplayCore::GameMode, 0 for story and 1 for endless.
    OnClick(story, menu, &MainMenu::GameModeClick, 0);
    auto& endless =
        BuildModeButton(modes, MenuPaths::kEndless, kModeCardX, "Endless", "The notebooks never run out");
    OnClick(endless, menu, &MainMenu::GameModeClick, 1);
    // Over the endless button, taking its presses while it is shown.
    auto& lock = modes.AddChild<ui::Image>(Leaf(MenuPaths::kEndlessLock));
    // Must be built after the endless button to lie over it.
    PinModeCard(lock, kModeCardX);
    lock.SetSprite(ui::Sprite("panel"));
    lock.SetColor({0.02f, 0.02f, 0.03f, 1});  // opaque: the card's title never shows through
    auto& padlock = AddImage(lock, "Icon", "lock", Color::white());
    Pin(padlock, {0, 0.5f}, {0, 0.5f}, {30, 0}, {110, 110});
    auto& why = AddLabel(lock, "Text", "Collect 5 notebooks in one story run to unlock", 34,
                         ui::TextAnchor::MiddleCenter);
    why.rectTransform().sizeDelta = {-150, 0};  // from the padlock's edge to 10 short of the card's
    why.rectTransform().anchoredPosition = {65, 0};
    why.SetWrap(true);
    return lock;
}

ui::Button& BuildIconButton(ui::Widget& parent, const char* path, float x, const std::string& icon,
                            const std::string& caption) {
    auto& button = AddControl<ui::Button>(parent, Leaf(path), "panel", kButtonFace);
    Pin(button, kCentre, kCentre, {x, 0}, {340, 130});
    // At 0.9 the outer buttons move from 390 to 351. With a width of 330 that leaves 21 between
    // buttons and a span of 1032, inside the upright row of 1040.
    PinUpright(button, kCentre, kCentre, {x * 0.9f, 0}, {330, 130});  // closer together
    auto& image = AddImage(button, "Icon", icon, Color::white());
    Pin(image, {0, 0.5f}, {0, 0.5f}, {24, 0}, {84, 84});
    auto& label = AddLabel(button, "Caption", caption, 46, ui::TextAnchor::MiddleCenter);
    // The caption gives up 110 on the left and moves half of that to the right, which clears the
    // icon ending at 24 + 84 = 108.
    label.rectTransform().sizeDelta = {-110, 0};
    label.rectTransform().anchoredPosition = {55, 0};
    return button;
}

void BuildButtons(ui::Widget& root, MainMenu& menu, MenuScreen& screen) {
    auto& row = root.AddChild<ui::Widget>("Buttons");
    Pin(row, {0.5f, 0}, {0.5f, 0}, {0, 70}, {1140, 140});
    PinUpright(row, {0.5f, 0}, {0.5f, 0}, {0, 70}, {1040, 140});
    screen.storeButton = &BuildIconButton(row, MenuPaths::kStoreButton, -390, "cart", "Store");
    // Only the store opens through MainMenu. The other two buttons are returned unwired, as they
    // switch objects that MenuBuilder makes.
    OnClick(*screen.storeButton, menu, &MainMenu::OpenStore);
    screen.leaderboardButton = &BuildIconButton(row, MenuPaths::kLeaderboardButton, 0, "trophy", "Ranks");
    screen.settingsButton = &BuildIconButton(row, MenuPaths::kSettingsButton, 390, "gear", "Settings");
}

void BuildNameBar(ui::Widget& root, MenuScreen& screen) {
    auto& bar = root.AddChild<ui::Widget>("NameBar");
    Pin(bar, {0, 1}, {0, 1}, {40, -30}, {600, 100});
    AddImage(bar, "Background", "panel", kShade);
    auto& name = AddLabel(bar, Leaf(MenuPaths::kName), "", 46, ui::TextAnchor::MiddleLeft);
    // Runs from 20 to 470 in the bar of 600, short of the button that starts at 490.
    name.rectTransform().sizeDelta = {-150, 0};
    name.rectTransform().anchoredPosition = {-55, 0};
    name.SetRichText(false);  // typed by the player: shown exactly as typed

    auto& field =
        AddControl<ui::InputField>(bar, Leaf(MenuPaths::kNameField), "panel", {0.9f, 0.9f, 0.85f, 1});
    // Lies over the name label and is not hidden here; MenuBuilder ties it to the Rename object,
    // which starts switched off.
    field.rectTransform().Stretch();
    field.rectTransform().sizeDelta = {-130, -16};
    field.rectTransform().anchoredPosition = {-57, 0};
    auto& typed = AddLabel(field, "Text", "", 44, ui::TextAnchor::MiddleLeft);
    typed.rectTransform().sizeDelta = {-30, 0};
    typed.SetColor({0.1f, 0.1f, 0.12f, 1});
    typed.SetRichText(false);
    // The field writes what is typed into this label, which therefore has to exist first.
    field.SetTextComponent(&typed);

    auto& pencil = AddControl<ui::Button>(bar, Leaf(MenuPaths::kRename), "panel", kButtonFace);
    Pin(pencil, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {100, 80});
    AddImage(pencil, "Icon", "pencil", Color::white()).rectTransform().sizeDelta = {-30, -10};
    auto& confirm = AddCaptionButton(bar, Leaf(MenuPaths::kConfirmName), "OK");
    Pin(confirm, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {100, 80});
    // Shares its spot with the pencil button, so only one of the two may show at a time; the
    // pencil is the one at the start.
    confirm.SetActive(false);
    screen.name = &name;
    screen.nameField = &field;
    screen.renameButton = &pencil;
    screen.confirmName = &confirm;
}

ui::Widget& BuildStartPopup(ui::Widget& root, MainMenu& menu, ui::Label*& modeLabel) {
    auto& popup = MenuScreenBuilder::AddWindowLayer(root, MenuPaths::kStartPopup, {1200, 700});
    // Relies on the name AddWindowLayer gives the window; the result is not checked.
    ui::Widget& window = *popup.Find("Window");
    PinUpright(window, kCentre, kCentre, {0, 0}, {1000, 860});
    auto& mode = AddLabel(window, "Mode", "", 80, ui::TextAnchor::MiddleCenter);
    Pin(mode, {0.5f, 1}, {0.5f, 1}, {0, -30}, {1000, 110});
    mode.SetColor(kBlood);
    auto& description = AddLabel(window, "Description", "", 40, ui::TextAnchor::UpperLeft);
    // Ends 160 + 330 = 490 below the window's top, and the buttons begin at 700 - 180 = 520.
    // Upright the figures are 640 and 680, so a longer text needs a taller window.
    Pin(description, {0.5f, 1}, {0.5f, 1}, {0, -160}, {1060, 330});
    PinUpright(description, {0.5f, 1}, {0.5f, 1}, {0, -160}, {920, 480});
    description.SetWrap(true);
    menu.txtGamemodeDes = &description;
    auto& start = AddCaptionButton(window, "Start", "Start");
    // The start button covers -30 to 370 and the back button -440 to -100 around the middle, which
    // keeps 70 between them.
    Pin(start, {0.5f, 0}, {0.5f, 0}, {170, 50}, {400, 130});
    OnClick(start, menu, &MainMenu::StartGame);
    auto& close = AddCaptionButton(window, "Close", "Back");
    Pin(close, {0.5f, 0}, {0.5f, 0}, {-270, 50}, {340, 130});
    OnClick(close, menu, &MainMenu::CloseGameStartPopup);
    // Handed back through the reference parameter, since the return value is the popup's layer;
    // GameModeText fills the label later.
    modeLabel = &mode;
    return popup;
}

ui::Toggle& BuildToggleRow(ui::Widget& window, const std::string& name, const std::string& caption, float y) {
    auto& row = window.AddChild<ui::Widget>(name);
    Pin(row, {0.5f, 1}, {0.5f, 1}, {0, y}, {760, 110});
    auto& label = AddLabel(row, "Caption", caption, 48, ui::TextAnchor::MiddleLeft);
    // Narrowed by 160 and moved left by 80, the caption keeps its left edge and ends at 600,
    // before the toggle that starts at 660.
    label.rectTransform().sizeDelta = {-160, 0};
    label.rectTransform().anchoredPosition = {-80, 0};
    auto& toggle = AddControl<ui::Toggle>(row, "Toggle", "square", {0.85f, 0.85f, 0.8f, 1});
    Pin(toggle, {1, 0.5f}, {1, 0.5f}, {0, 0}, {100, 100});
    auto& check = AddImage(toggle, "Checkmark", "check", {0.2f, 0.6f, 0.25f, 1});
    check.rectTransform().sizeDelta = {-16, -16};
    toggle.SetCheckmark(&check);
    return toggle;
}

// A captioned slider across a row of the settings window, thick enough for
// a thumb on an upright phone.
ui::Slider& BuildSliderRow(ui::Widget& window, const std::string& name, const std::string& caption, float y) {
    auto& row = window.AddChild<ui::Widget>(name);
    Pin(row, {0.5f, 1}, {0.5f, 1}, {0, y}, {760, 150});
    auto& label = AddLabel(row, "Caption", caption, 48, ui::TextAnchor::UpperLeft);
    label.rectTransform().anchorMin = {0, 0.6f};
    // Stops at 0.6 of the width to leave the rest of the line for a value, which the resolution
    // row uses.
    label.rectTransform().anchorMax = {0.6f, 1};
    auto& slider = AddControl<ui::Slider>(row, "Slider", "panel", {0.3f, 0.3f, 0.35f, 1});
    slider.rectTransform().Stretch();
    // The lower half of a row 150 high makes the slider 75 thick; the caption starts at 0.6, a
    // little above it.
    slider.rectTransform().anchorMax = {1, 0.5f};
    auto& fill = AddImage(slider, "Fill", "panel", {0.8f, 0.2f, 0.15f, 1});
    slider.SetFillRect(&fill);
    auto& handle = AddImage(slider, "Handle", "circle", Color::white());
    handle.rectTransform().sizeDelta = {60, 20};
    slider.SetHandleRect(&handle);
    return slider;
}

ui::Widget& BuildSettings(ui::Widget& root, MenuScreen& screen) {
    auto& panel = MenuScreenBuilder::AddWindowLayer(root, MenuPaths::kSettingsPanel, {960, 1060});
    ui::Widget& window = *panel.Find("Window");
    auto& title = AddLabel(window, "Title", "SETTINGS", 72, ui::TextAnchor::MiddleCenter);
    Pin(title, {0.5f, 1}, {0.5f, 1}, {0, -30}, {800, 100});
    // Toggle rows are 110 high and 115 apart. The last slider row ends at 770 + 150 = 920 and the
    // close button begins at 1060 - 130 = 930, so another row needs a taller window.
    screen.sfx = &BuildToggleRow(window, "Sfx", "Sound effects", -145);
    screen.music = &BuildToggleRow(window, "Music", "Music", -260);
    screen.captions = &BuildToggleRow(window, "Captions", "Captions", -375);
    screen.colourLabels = &BuildToggleRow(window, "ColourLabels", "Colour labels", -490);
    screen.cameraSpeed = &BuildSliderRow(window, "CameraSpeed", "Camera speed", -610);
    screen.resolution = &BuildSliderRow(window, "Resolution", "Resolution", -770);
    // The resolution's value, on the caption's line at the right.
    auto& value = AddLabel(*window.Find("Resolution"), "Value", "", 48, ui::TextAnchor::UpperRight);
    // Begins where the caption's anchor ends, so the two share the line without overlapping.
    value.rectTransform().anchorMin = {0.6f, 0.6f};
    screen.resolutionValue = &value;

    auto& close = AddCaptionButton(window, "Close", "Done");
    Pin(close, {0.5f, 0}, {0.5f, 0}, {0, 20}, {360, 110});
    screen.settingsClose = &close;
    return panel;
}

}  // namespace

// Returns the dimming layer and not the window, so hiding the result hides both. Callers reach the
// window by its fixed name "Window". The layer is left switched on; a component added later has to
// hide it.
ui::Widget& MenuScreenBuilder::AddWindowLayer(ui::Widget& root, const std::string& name, Vector2 size) {
    auto& layer = root.AddChild<ui::Image>(name);
    layer.rectTransform().Stretch();
    layer.SetColor(kDim);
    Pin(AddImage(layer, "Window", "panel", kWindowFace), kCentre, kCentre, {0, 0}, size);
    return layer;
}

// `at` counts from the parent's top right corner, so negative values move the balance inwards. The
// label returned is empty until a component such as PlayerCoinStream writes to it.
ui::Label& MenuScreenBuilder::AddCoinBalance(ui::Widget& parent, Vector2 at) {
    auto& coins = parent.AddChild<ui::Widget>("Coins");
    Pin(coins, {1, 1}, {1, 1}, at, {300, 100});
    AddImage(coins, "Background", "panel", kShade);
    Pin(AddImage(coins, "Icon", "item_coin", Color::white()), {0, 0.5f}, {0, 0.5f}, {16, 0}, {72, 72});
    auto& text = AddLabel(coins, "Text", "", 52, ui::TextAnchor::MiddleCenter);
    text.rectTransform().sizeDelta = {-90, 0};
    // The text area starts at 90, just past the icon, which ends at 16 + 72 = 88.
    text.rectTransform().anchoredPosition = {45, 0};
    return text;
}

void MenuScreenBuilder::BuildNotice(ui::Widget& root, MainMenu& menu) {
    // Between the tagline and the mode cards, over every window.
    auto& notice = AddLabel(root, MenuPaths::kNotice, "", 44, ui::TextAnchor::MiddleCenter);
    // Fills the gap exactly: the tagline ends at 260 + 70 = 330, and on a reference 1080 high the
    // cards begin at 540 - 20 - 110 = 410.
    Pin(notice, {0.5f, 1}, {0.5f, 1}, {0, -330}, {1400, 80});
    PinUpright(notice, {0.5f, 1}, {0.5f, 1}, {0, -470}, {1000, 130});
    notice.SetBacking({0, 0, 0, 0.8f}, {24, 10});
    notice.SetAlpha(0);  // each notice fades in
    notice.SetActive(false);
    // Sits on the menu's object and not on the label, which starts switched off.
    auto* line = menu.gameObject().AddComponent<HudNotice>();
    line->noticeText = &notice;
    menu.notice = line;
}

void MenuScreenBuilder::BuildCover(ui::Widget& root, MainMenu& menu) {
    auto& cover = root.AddChild<ui::Image>(MenuPaths::kLoading);
    cover.rectTransform().Stretch();
    cover.SetColor(Color::black());
    // One group over cover and text lets StartGame fade both with a single alpha. Nothing here
    // switches the cover off; that is left to MainMenu::OnEnable.
    cover.AddCanvasGroup();
    auto& text = AddLabel(cover, "Text", "Loading...", 60, ui::TextAnchor::LowerRight);
    // Leaves a margin of 40 at the sides and 30 at the top and bottom.
    text.rectTransform().sizeDelta = {-80, -60};
    menu.loadingPanel = &cover;
}

MenuScreen MenuScreenBuilder::Build(ui::Widget& root, MainMenu& menu) {
    // Placed without overlaps on the reference rectangle, which always fits:
    // the canvas grows across on wider screens and down on squarer ones.
    if (ui::Canvas* canvas = root.canvas()) canvas->SetScreenMatchMode(ui::Canvas::ScreenMatchMode::Expand);
    MenuScreen screen;
    BuildBackdrop(root);
    BuildTitle(root);
    screen.coins = &AddCoinBalance(root, {-40, -30});
    BuildNameBar(root, screen);
    screen.endlessLock = &BuildModes(root, menu);
    BuildButtons(root, menu, screen);
    // Also fills screen.popupMode, through the reference. Both windows are built last so that they
    // lie over the rest of the menu.
    screen.startPopup = &BuildStartPopup(root, menu, screen.popupMode);
    screen.settingsWindow = &BuildSettings(root, screen);
    return screen;
}

}  // namespace game
