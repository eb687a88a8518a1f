#include "game/hud/HudScreenBuilder.h"

#include <string>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "game/hud/GumOverlayBuilder.h"
#include "game/hud/ItemSlot.h"
#include "game/hud/OnScreenJoystick.h"
#include "game/run/UIDefine.h"
#include "game/widgets/ScreenWidgets.h"

namespace game {

namespace {

using engine::Color;
using engine::Vector2;
using namespace ScreenWidgets;
namespace ui = engine::ui;

constexpr Color kShade{0, 0, 0, 0.45f};
constexpr Color kHighlight{1, 0.85f, 0.2f, 1};
// Dark enough for white text over a lit ceiling panel.
constexpr Color kNoticeBacking{0, 0, 0, 0.6f};

void BuildNotebookCounter(UIManager& hud, ui::Widget& root) {
    auto& counter = root.AddChild<ui::Widget>("NotebookCounter");
    Pin(counter, {0, 1}, {0, 1}, {40, -30}, {300, 100});
    AddImage(counter, "Background", "panel", kShade);
    hud.overlays().txtCollectedNotebook = &AddLabel(counter, "Text", "", 56, ui::TextAnchor::MiddleCenter);
}

// The player's controller fills the bar and writes the text.
void BuildStamina(ui::Widget& root) {
    auto& stamina = root.AddChild<ui::Widget>("Stamina");
    Pin(stamina, {0, 1}, {0, 1}, {40, -150}, {420, 36});
    AddImage(stamina, "Background", "panel", kShade);
    auto& bar = AddImage(stamina, "Bar", "white", HudScreenBuilder::kStaminaColor);
    bar.rectTransform().sizeDelta = {-8, -8};
    bar.SetFillMethod(ui::FillMethod::Horizontal);
    auto& text = AddLabel(stamina, "Text", "", 30, ui::TextAnchor::UpperLeft);
    auto& r = text.rectTransform();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 0};
    r.pivot = {0, 1};
    r.anchoredPosition = {0, -8};
    r.sizeDelta = {0, 44};
}

void BuildSlots(UIManager& hud, ui::Widget& root) {
    constexpr float kSize = 140, kSpacing = 20;
    auto& description = AddLabel(root, "ItemDescription", "", 36, ui::TextAnchor::MiddleCenter);
    Pin(description, {0.5f, 0}, {0.5f, 0}, {0, 200}, {800, 60});
    PinUpright(description, {0.5f, 0}, {0.5f, 0}, {0, 640}, {800, 60});

    auto& row = root.AddChild<ui::Widget>("Slots");
    const Vector2 rowSize{
        HudScreenBuilder::kSlotCount * kSize + (HudScreenBuilder::kSlotCount - 1) * kSpacing, kSize};
    Pin(row, {0.5f, 0}, {0.5f, 0}, {0, 40}, rowSize);
    // Upright, the stick and the buttons take the bottom corners: the slots go above them.
    PinUpright(row, {0.5f, 0}, {0.5f, 0}, {0, 500}, rowSize);
    auto& layout = row.SetLayoutGroup<ui::HorizontalLayoutGroup>();
    layout.spacing = kSpacing;
    layout.childAlignment = ui::TextAnchor::MiddleLeft;

    for (int i = 0; i < HudScreenBuilder::kSlotCount; ++i) {
        auto& slot = AddControl<ItemSlot>(row, "Slot" + std::to_string(i), "square", kShade);
        slot.rectTransform().sizeDelta = {kSize, kSize};
        auto& icon = AddImage(slot, "Icon", "", Color::white());
        icon.rectTransform().sizeDelta = {-30, -30};
        slot.imgIcon = &icon;
        slot.selectedImg = &AddImage(slot, "Selected", "ring", kHighlight);
        auto& count = AddLabel(slot, "Count", "", 34, ui::TextAnchor::LowerRight);
        Pin(count, {1, 0}, {1, 0}, {-8, 4}, {90, 44});
        slot.txtCount = &count;
        slot.Unfocus();
        hud.interaction().holdingItems.emplace_back(&slot);
    }
    hud.interaction().itemDesText = &description;
}

void BuildJoystick(UIManager& hud, ui::Widget& root) {
    auto& stick = root.AddChild<OnScreenJoystick>(HudPaths::kJoystick);
    Pin(stick, {0, 0}, {0.5f, 0.5f}, {250, 250}, {340, 340});
    AddImage(stick, "Background", "circle", {1, 1, 1, 0.25f});
    auto& knob = AddImage(stick, "Handle", "circle", {1, 1, 1, 0.6f});
    Pin(knob, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {150, 150});
    stick.handle = &knob;
    hud.controls().joystick = &stick;
}

void BuildActionButtons(UIManager& hud, ui::Widget& root) {
    auto& interact = AddControl<ui::Button>(root, HudPaths::kInteract, "circle", kShade);
    Pin(interact, {1, 0}, {1, 0}, {-60, 60}, {240, 240});
    auto& icon = AddImage(interact, "Icon", UIDefine::Instance().DefaultInteractIcon, Color::white());
    Pin(icon, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {150, 150});
    interact.SetTargetGraphic(&icon);  // the icon greys out while there is nothing to do
    interact.SetInteractable(false);   // nothing to do until a scan finds something
    interact.onClick.AddListener([&hud] { hud.Interact(); });
    hud.interaction().btnInteract = &interact;
    hud.interaction().imgInteractIcon = &icon;

    auto& run = AddControl<ui::Toggle>(root, HudPaths::kRun, "circle", kShade);
    Pin(run, {1, 0}, {1, 0}, {-330, 80}, {170, 170});
    PinUpright(run, {1, 0}, {1, 0}, {-95, 330}, {170, 170});  // above the hand button
    auto& runIcon = AddImage(run, "Icon", "arrow", Color::white());
    Pin(runIcon, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    run.SetCheckmark(&AddImage(run, "Checkmark", "ring", kHighlight));
    hud.controls().tglRun = &run;
}

void BuildOverlay(UIManager& hud, ui::Widget& root) {
    auto& overlay = AddLabel(root, HudPaths::kOverlay, "", 52, ui::TextAnchor::MiddleCenter);
    // Above the jump and escape buttons, clear of the corners' controls.
    Pin(overlay, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 180}, {1000, 300});
    PinUpright(overlay, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 190}, {1000, 300});
    overlay.SetActive(false);
    hud.overlays().overlayText = &overlay;

    // They never show together: a detention ends the jump-rope game.
    auto& jump = AddCaptionButton(root, HudPaths::kJump, "Jump!");
    // Above the captions' line at the bottom.
    Pin(jump, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -90}, {360, 140});
    jump.SetActive(false);
    jump.onClick.AddListener([&hud] { hud.Jump(); });
    hud.overlays().jumpBtn = &jump;

    auto& escape = AddCaptionButton(root, HudPaths::kEscape, "Watch ad");
    Pin(escape, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -90}, {360, 140});
    escape.SetActive(false);
    escape.onClick.AddListener([&hud] { hud.Escape(); });
    hud.overlays().escapeBtn = &escape;
}

// The centre of the view, between the jump button and the overlay's text.
void BuildReticle(UIManager& hud, ui::Widget& root) {
    auto& reticle = AddImage(root, HudPaths::kReticle, "ring", HudInteraction::kReticleIdle);
    Pin(reticle, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40});
    hud.interaction().reticle = &reticle;
}

// Where the overlay's text goes, which it gives way to.
void BuildGoal(UIManager& hud, ui::Widget& root) {
    auto& goal = AddLabel(root, HudPaths::kGoal, "", 56, ui::TextAnchor::MiddleCenter);
    Pin(goal, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 180}, {1000, 200});
    PinUpright(goal, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 190}, {1000, 200});
    goal.SetBacking(kNoticeBacking, {24, 10});
    goal.SetActive(false);
    hud.overlays().goalText = &goal;
}

// Under the notice line, above the overlay's text.
void BuildMouseCaptureHint(UIManager& hud, ui::Widget& root) {
    auto& hint = AddLabel(root, HudPaths::kMouseCaptureHint, "Mouse look: press M to free the pointer", 30,
                          ui::TextAnchor::MiddleCenter);
    Pin(hint, {0.5f, 1}, {0.5f, 1}, {0, -162}, {900, 46});
    // Upright: under the coin counter, clear of the radar's choices.
    PinUpright(hint, {0, 1}, {0, 1}, {40, -430}, {620, 46});
    hint.SetBacking(kNoticeBacking, {12, 6});
    hint.SetActive(false);
    hud.mouseCaptureHint = &hint;
}

void BuildNotice(UIManager& hud, ui::Widget& root) {
    auto& notice = AddLabel(root, HudPaths::kNotice, "", 48, ui::TextAnchor::MiddleCenter);
    // Between the counter and the pause button; a long notice wraps to a second line.
    Pin(notice, {0.5f, 1}, {0.5f, 1}, {0, -30}, {960, 130});
    // Upright the top row is full: under the corners' counters and the radar.
    PinUpright(notice, {0.5f, 1}, {0.5f, 1}, {0, -495}, {960, 130});
    notice.SetBacking(kNoticeBacking, {24, 10});
    notice.SetAlpha(0);  // each notice fades in
    notice.SetActive(false);
    hud.noticeLine().noticeText = &notice;
}

void BuildPause(UIManager& hud, ui::Widget& root) {
    auto& pause = AddControl<ui::Button>(root, HudPaths::kPause, "panel", kShade);
    Pin(pause, {1, 1}, {1, 1}, {-40, -30}, {120, 120});
    AddLabel(pause, "Caption", "II", 56, ui::TextAnchor::MiddleCenter);
    pause.onClick.AddListener([&hud] { hud.PauseGame(); });

    // Covers the whole HUD, so nothing behind it can be pressed while paused.
    auto& panel = root.AddChild<ui::Image>(HudPaths::kPausePanel);
    panel.rectTransform().Stretch();
    panel.SetColor({0, 0, 0, 0.7f});
    panel.SetActive(false);
    auto& window = AddImage(panel, "Window", "panel", {0.12f, 0.12f, 0.15f, 0.95f});
    Pin(window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 560});
    auto& title = AddLabel(window, "Title", "PAUSED", 64, ui::TextAnchor::MiddleCenter);
    Pin(title, {0.5f, 1}, {0.5f, 1}, {0, -40}, {600, 100});
    auto& resume = AddCaptionButton(window, "Resume", "Resume");
    Pin(resume, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {420, 130});
    resume.onClick.AddListener([&hud] { hud.ResumeGame(); });
    auto& menu = AddCaptionButton(window, "Menu", "Main menu");
    Pin(menu, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -170}, {420, 130});
    menu.onClick.AddListener([&hud] { hud.BackToMenu(); });
    hud.pauseMenu().pausePanel = &panel;
    hud.CoverView(panel);

    // Leaving throws the run away, so the pause menu asks first.
    auto& confirm = root.AddChild<ui::Image>(HudPaths::kConfirmMenuPanel);
    confirm.rectTransform().Stretch();
    confirm.SetColor({0, 0, 0, 0.7f});
    confirm.SetActive(false);
    auto& box = AddImage(confirm, "Window", "panel", {0.12f, 0.12f, 0.15f, 0.95f});
    Pin(box, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 460});
    auto& question =
        AddLabel(box, "Title", "Leave the run for the main menu?", 56, ui::TextAnchor::MiddleCenter);
    Pin(question, {0.5f, 1}, {0.5f, 1}, {0, -50}, {840, 160});
    auto& leave = AddCaptionButton(box, "Leave", "Leave");
    Pin(leave, {0.5f, 0}, {1, 0}, {-20, 50}, {360, 130});
    leave.onClick.AddListener([&hud] { hud.ConfirmBackToMenu(); });
    auto& stay = AddCaptionButton(box, "Stay", "Stay");
    Pin(stay, {0.5f, 0}, {0, 0}, {20, 50}, {360, 130});
    stay.onClick.AddListener([&hud] { hud.PauseGame(); });
    hud.pauseMenu().confirmBackToMenuPanel = &confirm;
    hud.CoverView(confirm);
}

void BuildFade(UIManager& hud, ui::Widget& root) {
    // Catches presses while it covers the screen.
    auto& fade = root.AddChild<ui::Image>(HudPaths::kLoadFX);
    fade.rectTransform().Stretch();
    fade.SetColor(Color::black());
    fade.AddCanvasGroup();
    hud.screenFade().loadFX = &fade;
}

}  // namespace

void HudScreenBuilder::Build(UIManager& hud) {
    // Every control is placed on the 1920 x 1080 reference, where none
    // overlaps another; the canvas keeps that whole rectangle on screen and
    // grows the other way, so a 4:3 tablet, a 21:9 phone or a narrow window
    // only adds room between the edges' controls. New widgets keep the rule
    // by fitting, without overlap, on the reference (HudLayoutTest checks).
    hud.canvas().SetScreenMatchMode(ui::Canvas::ScreenMatchMode::Expand);
    ui::Widget& root = hud.canvas().root();
    auto& look = root.AddChild<ui::Widget>(HudPaths::kLookPanel);
    look.rectTransform().Stretch();
    look.SetRaycastTarget(true);
    GumOverlayBuilder::Build(hud.gameObject(), root);
    BuildNotebookCounter(hud, root);
    BuildStamina(root);
    BuildSlots(hud, root);
    BuildJoystick(hud, root);
    BuildActionButtons(hud, root);
    BuildReticle(hud, root);
    BuildGoal(hud, root);
    BuildMouseCaptureHint(hud, root);
    BuildOverlay(hud, root);
    BuildPause(hud, root);
    // Over the pause menu and the end screens: a notice raised there is read there.
    BuildNotice(hud, root);
    BuildFade(hud, root);
}

}  // namespace game
