/*
 * Creates the radar and its button as two scene objects under the HUD, while their widgets go on
 * the canvas root. The radar comes first, inactive and with its panel hidden, because the button
 * component needs a pointer to it. Each prefab callback adds its component, builds the widgets and
 * stores references to them in it. Last, the widgets are moved to sit just after the pause button
 * among the root's children.
 */
#include "game/hud/RadarBuilder.h"

#include "engine/core/Scene.h"
#include "game/hud/HudScreenBuilder.h"
#include "game/widgets/ScreenWidgets.h"

namespace game {

namespace {

using engine::Color;
namespace ui = engine::ui;
using namespace ScreenWidgets;

constexpr Color kShade{0, 0, 0, 0.45f};

// Under the pause button at the top right.
constexpr engine::Vector2 kCorner{1, 1};
constexpr engine::Vector2 kButtonAt{-40, -170};
constexpr float kButtonSize = 120;
// The dots reach the disc's rim (Radar::renderRadarRadius is 150). It hangs
// a little lower than the button, clear of the frame rate under the game
// timer, and ends above the notice line, which an upright screen puts under
// the corners.
constexpr float kDiscSize = 300;
// Comes to (-40, -188), so the disc reaches down to 488 units below the top edge and overlaps the
// button's place.
constexpr engine::Vector2 kDiscAt{kButtonAt.x, kButtonAt.y - 18};

void BuildButton(RadarButton& radarButton, ui::Widget& root) {
    auto& button = AddControl<ui::Button>(root, RadarPaths::kButton, "panel", kShade);
    Pin(button, kCorner, kCorner, kButtonAt, {kButtonSize, kButtonSize});
    auto& icon = AddImage(button, "Icon", "radar", Color::white());
    icon.rectTransform().sizeDelta = {-24, -24};
    // The listeners here hold the component by reference, so it has to outlive the presses these
    // widgets can receive.
    button.onClick.AddListener([&radarButton] { radarButton.OnClick(); });
    radarButton.button = &button;

    auto& choices = root.AddChild<ui::Widget>(RadarPaths::kChoices);
    // Beside the button the row starts at x = -40 - 120 - 20 = -180, leaving a gap of 20.
    Pin(choices, kCorner, kCorner, {kButtonAt.x - kButtonSize - 20, kButtonAt.y}, {640, kButtonSize});
    // Upright there is no room beside the button: under it.
    PinUpright(choices, kCorner, kCorner, {kButtonAt.x, kButtonAt.y - kButtonSize - 10}, {640, kButtonSize});
    AddImage(choices, "Background", "panel", kShade);
    choices.SetActive(false);
    radarButton.container = &choices;

    // Free and coin share the right-hand spot, so they overlap if shown together. In the 640-wide
    // row the ad button covers 10 to 310 and coin 330 to 630, which fit side by side; free covers
    // 270 to 630 and would run into the ad button.
    auto& free = AddCaptionButton(choices, "Free", "Radar: free");
    Pin(free, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {360, 100});
    free.onClick.AddListener([&radarButton] { radarButton.TurnOnRadar(); });
    radarButton.freeBtn = &free;

    auto& coin = AddControl<ui::Button>(choices, "Coin", "panel", kButtonFace);
    Pin(coin, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {300, 100});
    auto& coinIcon = AddImage(coin, "Icon", "item_coin", Color::white());
    Pin(coinIcon, {0, 0.5f}, {0, 0.5f}, {16, 0}, {72, 72});
    auto& price = AddLabel(coin, "Price", "", 48, ui::TextAnchor::MiddleCenter);
    // Narrowed by 90 and shifted by half of that, the label covers 90 to 300 of the 300-wide
    // button, clear of the icon, which ends at 88.
    price.rectTransform().sizeDelta = {-90, 0};
    price.rectTransform().anchoredPosition = {45, 0};
    coin.onClick.AddListener([&radarButton] { radarButton.UseByCoin(); });
    radarButton.coinBtn = &coin;
    radarButton.txtPrice = &price;

    auto& ads = AddCaptionButton(choices, "Ads", "Watch ad");
    Pin(ads, {0, 0.5f}, {0, 0.5f}, {10, 0}, {300, 100});
    ads.onClick.AddListener([&radarButton] { radarButton.UseByAds(); });
    radarButton.adsBtn = &ads;
}

void BuildRadar(Radar& radar, ui::Widget& root) {
    auto& panel = root.AddChild<ui::Widget>(RadarPaths::kRadar);
    Pin(panel, kCorner, kCorner, kDiscAt, {kDiscSize, kDiscSize});
    // The blink fades this one group, and the disc, dots and ray fade with it.
    panel.AddCanvasGroup();
    panel.SetActive(false);
    AddImage(panel, "Disc", "radar_disc", {0.1f, 0.35f, 0.15f, 0.8f});
    auto& player = AddImage(panel, "Player", "marker", {0.85f, 1, 0.85f, 1});
    Pin(player, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40});
    auto& dot = AddImage(panel, "Dot", "circle", Color::white());
    Pin(dot, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {24, 24});
    auto& ray = AddImage(panel, "Ray", "radar_ray", {0.6f, 1, 0.6f, 0.7f});
    // Pivots at its lower end, on the disc's centre, so rotating it sweeps a full circle. Its
    // length follows renderRadarRadius, but kDiscSize is fixed: change both together.
    Pin(ray, {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {8, radar.renderRadarRadius});
    radar.panel = &panel;
    radar.playerDot = &player;
    radar.trackingDotTemplate = &dot;
    radar.radarRay = &ray;
}

// Among the HUD's controls, under the overlays (pause menu, end screens,
// fade) built after them.
void PutAfterPauseButton(ui::Widget& root, std::initializer_list<ui::Widget*> widgets) {
    // The HUD's own widgets must be built first. If there is no pause button, the new widgets stay
    // last, above the overlays.
    const ui::Widget* pause = root.Find(HudPaths::kPause);
    if (!pause) return;
    size_t index = pause->GetSiblingIndex() + 1;
    for (ui::Widget* w : widgets)
        if (w) w->SetSiblingIndex(index++);
}

}  // namespace

RadarButton& RadarBuilder::Build(UIManager& hud, std::vector<Radar::TrackedGroup> groups) {
    ui::Widget& root = hud.canvas().root();
    Radar* radar = nullptr;
    engine::Prefab radarPrefab{"Radar", [&](engine::GameObject& go) {
                                   radar = go.AddComponent<Radar>();
                                   // Filled here because Start makes its dots from this list. The
                                   // move empties `groups`, so this prefab is good for one
                                   // instance.
                                   radar->trackingList = std::move(groups);
                                   radar->radarRotationSpeed = kSweepDegreesPerSecond;
                                   BuildRadar(*radar, root);
                               }};
    radarPrefab.active = false;  // the button switches it on
    engine::Instantiate(radarPrefab, &hud.transform());

    RadarButton* button = nullptr;
    engine::Instantiate(engine::Prefab{"RadarButton",
                                       [&](engine::GameObject& go) {
                                           button = go.AddComponent<RadarButton>();
                                           button->radar = radar;
                                           BuildButton(*button, root);
                                       }},
                        &hud.transform());
    // The panel goes first so that the button and its choices draw over the disc where they
    // overlap.
    PutAfterPauseButton(root, {radar->panel.Get(), button->button.Get(), button->container.Get()});
    return *button;
}

}  // namespace game
