/*
 * Assembles the end-screen widgets in code and wires them to the component that runs them. Build
 * links that component and the HUD to each other, then adds one layer in which the scare, the lose
 * panel and the win panel are siblings, later ones lying over earlier ones. The helpers store the
 * widgets that change during play in the fields of EndScreens and bind the buttons to its methods
 * or to the HUD. The widget names given here make up the paths in EndScreenPaths, so the two have
 * to change together.
 */
#include "game/hud/EndScreensBuilder.h"

#include "game/foundation/ClickBinding.h"
#include "game/hud/HudScreenBuilder.h"
#include "game/widgets/ScreenWidgets.h"

namespace game {

namespace {

using engine::Color;
using engine::Vector2;
using namespace ScreenWidgets;
namespace ui = engine::ui;

constexpr Color kBlood{0.85f, 0.08f, 0.06f, 1};
constexpr Color kWindow{0.08f, 0.07f, 0.08f, 0.95f};

// A black sheet a little larger than the screen, so its edges never show
// while it shakes, with the picture at its centre matched to the height.
void BuildJumpScare(EndScreens& screens, ui::Widget& root) {
    auto& sheet = root.AddChild<ui::Image>("JumpScare");
    sheet.rectTransform().Stretch();
    // 80 units more than the parent in width and height, so about 40 past each edge, against jolts
    // of 10.
    sheet.rectTransform().sizeDelta = {80, 80};
    sheet.SetColor(Color::black());
    sheet.SetRaycastTarget(true);  // nothing behind it can be pressed
    sheet.SetActive(false);
    auto& picture = AddImage(sheet, "Picture", EndScreensBuilder::kJumpScareSprite, Color::white());
    // Keeps the picture at 16:9: 1160 units high and about 2062 wide.
    Pin(picture, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1160 * 16.f / 9.f, 1160});
    // The field gets the sheet, not the picture: EndScreens moves and hides the sheet, and the
    // picture goes along as its child.
    screens.jumpScareImage = &sheet;
}

// Retry and the way to the menu, side by side at the bottom of `parent`.
void AddLeaveButtons(EndScreens& screens, UIManager& hud, ui::Widget& parent, float y,
                     const char* retryCaption) {
    // The pivots face each other across the centre line, 30 units off it on either side. The pair
    // is 440 + 60 + 440 = 940 units wide and so still fits the windows that are 1000 wide when
    // upright.
    auto& retry = AddCaptionButton(parent, "Retry", retryCaption);
    Pin(retry, {0.5f, 0}, {1, 0}, {-30, y}, {440, 140});
    OnClick(retry, screens, &EndScreens::Retry);
    auto& menu = AddCaptionButton(parent, "Menu", "Main menu");
    Pin(menu, {0.5f, 0}, {0, 0}, {30, y}, {440, 140});
    // Leaving goes through the HUD, not through EndScreens as Retry does.
    OnClick(menu, hud, &UIManager::ConfirmBackToMenu);
}

// Builds both forms of a loss into one panel, which starts hidden and fully transparent. Title and
// count are shared and start empty; EndScreens fills them and shows either FirstDead or
// SecondDead.
void BuildLosePanel(EndScreens& screens, UIManager& hud, ui::Widget& root) {
    // Dark and see-through: the scare stays behind it.
    auto& panel = root.AddChild<ui::Image>("LosePanel");
    panel.rectTransform().Stretch();
    panel.SetColor({0.06f, 0, 0, 0.6f});
    panel.AddCanvasGroup().SetAlpha(0);
    panel.SetActive(false);
    screens.losePanel = &panel;
    // Makes the panel count as covering the game's view, which also keeps captions off while it
    // shows.
    hud.CoverView(panel);

    auto& title = AddLabel(panel, "Title", "", 140, ui::TextAnchor::MiddleCenter);
    Pin(title, {0.5f, 1}, {0.5f, 1}, {0, -60}, {1600, 200});
    PinUpright(title, {0.5f, 1}, {0.5f, 1}, {0, -200}, {1000, 200});
    title.SetColor(kBlood);
    screens.loseText = &title;
    // One label for the countdown, the failure count and the two-line notebook record, so its box
    // is taller than one line needs.
    auto& count = AddLabel(panel, "Count", "", 110, ui::TextAnchor::MiddleCenter);
    Pin(count, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 110}, {1400, 300});
    PinUpright(count, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 110}, {1000, 300});
    screens.txtDeathCount = &count;

    auto& first = panel.AddChild<ui::Widget>("FirstDead");
    first.rectTransform().Stretch();
    screens.firstDeadView = &first;
    auto& revive = AddCaptionButton(first, "Revive", "Revive (watch an ad)", {0.55f, 0.08f, 0.06f, 0.95f});
    Pin(revive, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -130}, {720, 170});
    OnClick(revive, screens, &EndScreens::Revive);
    auto& later = first.AddChild<ui::Widget>("MainMenuText");
    later.rectTransform().Stretch();
    later.AddCanvasGroup().SetAlpha(0);
    // canvasGroup() can be used directly because the line above has just added the group.
    // EndScreens sets both values again at each first loss before it fades the control in.
    later.canvasGroup()->SetInteractable(false);
    screens.MainMenuText = &later;
    auto& giveUp = AddCaptionButton(later, "GiveUp", "No, thanks");
    Pin(giveUp, {0.5f, 0}, {0.5f, 0}, {0, 90}, {440, 120});
    OnClick(giveUp, screens, &EndScreens::GiveUp);

    auto& second = panel.AddChild<ui::Widget>("SecondDead");
    second.rectTransform().Stretch();
    second.SetActive(false);
    screens.secondDeadView = &second;
    AddLeaveButtons(screens, hud, second, 90, "Retry");

    // Added last, so it lies over the title, the count and both views. It is a child of the lose
    // panel and can show only while that panel does.
    auto& confirm = panel.AddChild<ui::Image>("ConfirmLose");
    confirm.rectTransform().Stretch();
    confirm.SetColor({0, 0, 0, 0.7f});
    confirm.SetActive(false);
    auto& window = AddImage(confirm, "Window", "panel", kWindow);
    Pin(window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1100, 520});
    PinUpright(window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 520});
    auto& question = AddLabel(window, "Title", "Give up this run?", 64, ui::TextAnchor::MiddleCenter);
    Pin(question, {0.5f, 1}, {0.5f, 1}, {0, -50}, {1000, 160});
    PinUpright(question, {0.5f, 1}, {0.5f, 1}, {0, -50}, {900, 160});
    AddLeaveButtons(screens, hud, window, 60, "Retry");
    screens.confirmLosePanel = &confirm;
}

// Needs no canvas group: OnWin switches this panel on at once, without a fade.
void BuildWinPanel(EndScreens& screens, UIManager& hud, ui::Widget& root) {
    auto& panel = root.AddChild<ui::Image>("WinPanel");
    panel.rectTransform().Stretch();
    panel.SetColor({0, 0, 0, 0.75f});
    panel.SetActive(false);
    screens.winPanel = &panel;
    hud.CoverView(panel);
    auto& window = AddImage(panel, "Window", "panel", kWindow);
    Pin(window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1300, 800});
    PinUpright(window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 800});
    auto& title = AddLabel(window, "Title", "YOU ESCAPED!", 120, ui::TextAnchor::MiddleCenter);
    Pin(title, {0.5f, 1}, {0.5f, 1}, {0, -40}, {1200, 170});
    PinUpright(title, {0.5f, 1}, {0.5f, 1}, {0, -40}, {940, 170});
    title.SetColor({0.55f, 0.95f, 0.35f, 1});
    auto& time = AddLabel(window, "Time", "", 72, ui::TextAnchor::MiddleLeft);
    Pin(time, {0.5f, 1}, {0.5f, 1}, {0, -250}, {1000, 100});
    PinUpright(time, {0.5f, 1}, {0.5f, 1}, {0, -250}, {900, 100});
    screens.txtPlayTime = &time;
    // Left-aligned: a beaten record sits below the new one, struck through.
    auto& best = AddLabel(window, "Best", "", 56, ui::TextAnchor::UpperLeft);
    // The old record is pushed to the right by 44 spaces, and wrapping could break that line
    // apart.
    best.SetWrap(false);
    // The box ends 550 units below the top of the 800-unit window, 250 above its bottom. The
    // buttons reach up to 50 + 140 = 190, which leaves 60 units between them.
    Pin(best, {0.5f, 1}, {0.5f, 1}, {0, -370}, {1000, 180});
    PinUpright(best, {0.5f, 1}, {0.5f, 1}, {0, -370}, {900, 180});
    screens.txtBestRecord = &best;
    AddLeaveButtons(screens, hud, window, 50, "Play again");
}

}  // namespace

// Adds a new component and a new layer on each call, so it is meant to run once per HUD. Both
// links are set before any button is bound.
EndScreens* EndScreensBuilder::Build(UIManager& hud) {
    EndScreens* screens = hud.gameObject().AddComponent<EndScreens>();
    screens->hud.Set(&hud);
    hud.endScreens.Set(screens);
    // Over the HUD's controls and its pause menu, under its notice line and fade layer.
    ui::Widget& root = hud.canvas().root();
    // The notice line is the lowest element that must stay on top; the fade layer stands in for it
    // on a HUD without one.
    ui::Widget* above = root.Find(HudPaths::kNotice);
    if (!above) above = root.Find(HudPaths::kLoadFX);
    auto& layer = root.AddChild<ui::Widget>(EndScreenPaths::kLayer);
    layer.rectTransform().Stretch();
    // Taking over the index of that element moves it one place up. If the notice is at 6 and the
    // new layer at 9, the layer goes to 6 and the notice to 7. With neither found, the layer stays
    // last, over everything else.
    if (above) layer.SetSiblingIndex(above->GetSiblingIndex());
    // The order of these calls is the drawing order: the lose panel has to come after the scare to
    // be seen over it.
    BuildJumpScare(*screens, layer);
    BuildLosePanel(*screens, hud, layer);
    BuildWinPanel(*screens, hud, layer);
    return screens;
}

}  // namespace game
