#include "app/render/MenuLooks.h"

#include <cmath>

#include "game/scenes/figures/GorvoDesign.h"

namespace app {

using engine::Color;

namespace {
// kClear has alpha 0, which the canvas treats as cutting away, not as painting nothing.
constexpr Color kWhite{1, 1, 1, 1}, kClear{0, 0, 0, 0};
constexpr Color kGold{0.95f, 0.75f, 0.2f, 1}, kRed{0.85f, 0.1f, 0.1f, 1};

// Fills a disc of radius r, then cuts a hole of r - width: 0.44 and 0.06 leave a band from 0.38 to
// 0.44. The cut also removes anything painted there before.
void Ring(SpriteCanvas& c, float r, float width, Color colour) {
    c.Ellipse(0.5f, 0.5f, r, r, colour);
    c.Ellipse(0.5f, 0.5f, r - width, r - width, kClear);
}
}  // namespace

const std::vector<std::pair<std::string, std::function<void(SpriteCanvas&)>>>& MenuLooks() {
    static const std::vector<std::pair<std::string, std::function<void(SpriteCanvas&)>>> looks = {
        // The radar button: a little dish with a sweep.
        {"radar",
         [](SpriteCanvas& c) {
             Ring(c, 0.44f, 0.06f, kWhite);
             Ring(c, 0.26f, 0.05f, kWhite);
             c.Line(0.5f, 0.5f, 0.82f, 0.2f, 0.06f, kWhite);
             c.Ellipse(0.5f, 0.5f, 0.06f, 0.06f, kWhite);
         }},
        // Tinted by the HUD: a filled disc with range rings and a cross.
        {"radar_disc",
         [](SpriteCanvas& c) {
             constexpr Color kFill{1, 1, 1, 0.6f};
             for (float r : {0.49f, 0.33f, 0.17f}) {
                 c.Ellipse(0.5f, 0.5f, r, r, kWhite);
                 c.Ellipse(0.5f, 0.5f, r - 0.012f, r - 0.012f, kFill);
             }
             c.Line(0.02f, 0.5f, 0.98f, 0.5f, 0.01f, kWhite);
             c.Line(0.5f, 0.02f, 0.5f, 0.98f, 0.01f, kWhite);
         }},
        // The sweep: brightest at its tip.
        {"radar_ray",
         [](SpriteCanvas& c) {
             for (int i = 0; i < 8; ++i) c.Rect(0.2f, i / 8.f, 0.8f, (i + 1) / 8.f, {1, 1, 1, 1 - i * 0.1f});
         }},
        // The player's marker points down at rest; the radar turns it with the view.
        {"marker", [](SpriteCanvas& c) { c.Triangle(0.5f, 0.95f, 0.12f, 0.08f, 0.88f, 0.08f, kWhite); }},
        // A pupil shown the door: a figure behind a red no-entry sign.
        {"expulsion",
         [](SpriteCanvas& c) {
             c.Ellipse(0.5f, 0.3f, 0.14f, 0.14f, {0.93f, 0.78f, 0.64f, 1});
             c.Rect(0.33f, 0.45f, 0.67f, 0.9f, {0.25f, 0.45f, 0.8f, 1});
             Ring(c, 0.44f, 0.08f, kRed);
             c.Line(0.2f, 0.2f, 0.8f, 0.8f, 0.08f, kRed);
         }},
        {"lock",
         [](SpriteCanvas& c) {
             Ring(c, 0.24f, 0.07f, {0.75f, 0.75f, 0.78f, 1});
             c.Rect(0.18f, 0.45f, 0.82f, 0.92f, kGold);
             c.Ellipse(0.5f, 0.62f, 0.07f, 0.07f, {0.2f, 0.15f, 0.05f, 1});
             c.Rect(0.47f, 0.64f, 0.53f, 0.8f, {0.2f, 0.15f, 0.05f, 1});
         }},
        {"gear",
         [](SpriteCanvas& c) {
             for (int i = 0; i < 8; ++i) {
                 const float a = i * 0.7854f;
                 c.Line(0.5f, 0.5f, 0.5f + 0.44f * std::cos(a), 0.5f + 0.44f * std::sin(a), 0.14f, kWhite);
             }
             c.Ellipse(0.5f, 0.5f, 0.32f, 0.32f, kWhite);
             c.Ellipse(0.5f, 0.5f, 0.13f, 0.13f, kClear);
         }},
        {"cart",
         [](SpriteCanvas& c) {
             c.Line(0.05f, 0.2f, 0.2f, 0.2f, 0.06f, kWhite);
             c.Line(0.2f, 0.2f, 0.3f, 0.68f, 0.06f, kWhite);
             c.Rect(0.25f, 0.32f, 0.9f, 0.62f, kWhite);
             c.Line(0.3f, 0.68f, 0.85f, 0.68f, 0.06f, kWhite);
             c.Ellipse(0.36f, 0.82f, 0.07f, 0.07f, kWhite);
             c.Ellipse(0.78f, 0.82f, 0.07f, 0.07f, kWhite);
         }},
        {"trophy",
         [](SpriteCanvas& c) {
             c.Rect(0.28f, 0.12f, 0.72f, 0.45f, kWhite);
             c.Ellipse(0.5f, 0.45f, 0.22f, 0.15f, kWhite);
             c.Line(0.28f, 0.2f, 0.12f, 0.3f, 0.05f, kWhite);
             c.Line(0.72f, 0.2f, 0.88f, 0.3f, 0.05f, kWhite);
             c.Rect(0.45f, 0.58f, 0.55f, 0.78f, kWhite);
             c.Rect(0.3f, 0.78f, 0.7f, 0.9f, kWhite);
         }},
        // The head teacher waiting down the hall, from his one design: the
        // dark suit, white shirt and red tie, iron-grey hair combed flat back,
        // black brows knotted over burning red eyes, a thin hard mouth, his
        // ruler raised.
        {"menu_teacher",
         [](SpriteCanvas& c) {
             using namespace game::GorvoDesign;
             c.Polygon({{0.83f, 0.95f}, {0.87f, 0.95f}, {0.93f, 0.2f}, {0.89f, 0.2f}}, kRuler);
             c.Ellipse(0.5f, 1.0f, 0.46f, 0.3f, kSuit);
             c.Polygon({{0.4f, 0.72f}, {0.6f, 0.72f}, {0.5f, 0.97f}}, kShirt);
             c.Polygon({{0.475f, 0.74f}, {0.525f, 0.74f}, {0.54f, 0.92f}, {0.5f, 0.97f}, {0.46f, 0.92f}},
                       kTie);
             c.Rect(0.44f, 0.6f, 0.56f, 0.74f, kSkin);
             c.Ellipse(0.5f, 0.4f, 0.2f, 0.27f, kSkin);
             // Hair combed flat back over the crown, the temples bare.
             c.Ellipse(0.5f, 0.22f, 0.2f, 0.12f, kHair);
             c.Rect(0.3f, 0.22f, 0.34f, 0.42f, kHair);
             c.Rect(0.66f, 0.22f, 0.7f, 0.42f, kHair);
             c.Ellipse(0.5f, 0.29f, 0.15f, 0.06f, kSkin);
             for (float side : {-1.f, 1.f}) {
                 const float eye = 0.5f + side * 0.085f;
                 c.Line(0.5f + side * 0.03f, 0.345f, 0.5f + side * 0.16f, 0.305f, 0.035f, kBrows);
                 c.Ellipse(eye, 0.39f, 0.045f, 0.03f, {0.05f, 0.02f, 0.03f, 1});
                 c.Ellipse(eye, 0.39f, 0.022f, 0.022f, kEyes);
             }
             c.Line(0.43f, 0.55f, 0.57f, 0.55f, 0.02f, kMouth);
         }},
        {"pencil",
         [](SpriteCanvas& c) {
             c.Line(0.22f, 0.78f, 0.78f, 0.22f, 0.16f, kWhite);
             c.Triangle(0.1f, 0.9f, 0.16f, 0.72f, 0.28f, 0.84f, kWhite);
         }},
    };
    return looks;
}

}  // namespace app
