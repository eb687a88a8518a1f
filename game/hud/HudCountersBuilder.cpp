/*
 * Builds the coin balance, the run timer and the frame-rate label in one stretched layer of the
 * HUD's canvas. Each helper makes its widgets, then adds the component that drives them to the
 * HUD's own object and points it at the label. The widget names used here form the paths in
 * HudCounterPaths, so the two must change together.
 */
#include "game/hud/HudCountersBuilder.h"

#include "game/hud/CoinStreamIngame.h"
#include "game/hud/FpsDisplay.h"
#include "game/hud/GameTimerDisplay.h"
#include "game/hud/HudScreenBuilder.h"
#include "game/widgets/ScreenWidgets.h"

namespace game {

namespace {

using engine::Color;
using namespace ScreenWidgets;
namespace ui = engine::ui;

constexpr Color kShade{0, 0, 0, 0.45f};
constexpr Color kGain{0.45f, 0.95f, 0.35f, 1}, kLoss{1, 0.35f, 0.3f, 1};

void BuildCoins(UIManager& hud, ui::Widget& root) {
    auto& coins = root.AddChild<ui::Widget>("Coins");
    // The stamina text ends 238 units below the top (150 + 36 for the bar, 8 of gap, 44 of text),
    // so 240 just clears it.
    Pin(coins, {0, 1}, {0, 1}, {40, -240}, {260, 80});
    AddImage(coins, "Background", "panel", kShade);
    auto& icon = AddImage(coins, "Icon", "coin", Color::white());
    Pin(icon, {0, 0.5f}, {0, 0.5f}, {10, 0}, {64, 64});
    auto& balance = AddLabel(coins, "Text", "", 48, ui::TextAnchor::MiddleRight);
    balance.rectTransform().sizeDelta = {-30, 0};
    auto* stream = hud.gameObject().AddComponent<CoinStreamIngame>();
    stream->canvasGroup = &coins;
    stream->txtMainText = &balance;
    // A bubble starts just right of the counter and rises from there.
    stream->templateBubble = [](ui::Widget& parent, const std::string& text) -> ui::Widget& {
        auto& bubble = AddLabel(parent, "Bubble", text, 44, ui::TextAnchor::MiddleLeft);
        Pin(bubble, {1, 0.5f}, {0, 0.5f}, {16, 0}, {200, 60});
        // The sign in the text picks the colour: "+5" is green, "-5" is red, and text without a
        // sign stays white.
        bubble.SetColor(text.starts_with('+') ? kGain : text.starts_with('-') ? kLoss : Color::white());
        return bubble;
    };
}

void BuildTimer(UIManager& hud, ui::Widget& root) {
    auto& timer = root.AddChild<ui::Widget>("Timer");
    // The pause button reaches 160 units in from the right edge (40 + 120), so 185 leaves a gap of
    // 25.
    Pin(timer, {1, 1}, {1, 1}, {-185, -30}, {250, 100});
    AddImage(timer, "Background", "panel", kShade);
    auto& text = AddLabel(timer, "Text", "00:00", 56, ui::TextAnchor::MiddleCenter);
    hud.gameObject().AddComponent<GameTimerDisplay>()->text = &text;
}

void BuildFps(UIManager& hud, ui::Widget& root) {
    auto& fps = AddLabel(root, "Fps", "", 30, ui::TextAnchor::MiddleRight);
    // Under the game timer, clear of the radar button below the pause button.
    Pin(fps, {1, 1}, {1, 1}, {-185, -140}, {250, 44});
    fps.SetColor({1, 1, 1, 0.6f});
    hud.gameObject().AddComponent<FpsDisplay>()->text = &fps;
}

}  // namespace

void HudCountersBuilder::Build(UIManager& hud) {
    // With the HUD's controls: under its pause menu and fade layer.
    ui::Widget& canvasRoot = hud.canvas().root();
    ui::Widget* pause = canvasRoot.Find(HudPaths::kPausePanel);
    auto& root = canvasRoot.AddChild<ui::Widget>(HudCounterPaths::kLayer);
    root.rectTransform().Stretch();
    // Taking over the pause panel's place among the siblings puts the layer beneath it. Without a
    // pause panel the layer stays where it was added, last.
    if (pause) root.SetSiblingIndex(pause->GetSiblingIndex());
    BuildCoins(hud, root);
    BuildTimer(hud, root);
    BuildFps(hud, root);
}

}  // namespace game
