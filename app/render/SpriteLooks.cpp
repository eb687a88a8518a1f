/*
 * Lays every painted look out on one atlas and paints the pixels on request. The constructor only
 * assigns places: Lay records a cell to paint and a rectangle to sample for each look, and aliases
 * then borrow rectangles. PaintCells and PaintEndScreens later run the paint functions on worker
 * threads, each for its own range of rows. Lookups by name read the rectangles alone, so they work
 * before anything is painted.
 */
#include "app/render/SpriteLooks.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>

#include "app/render/EndScreenLooks.h"
#include "app/render/MenuLooks.h"
#include "engine/core/Workers.h"

namespace app {

using engine::Color;

namespace {
// Enough threads for the few slow looks; most take well under a millisecond.
constexpr int kPaintThreads = 8;
constexpr Color kBlack{0.05f, 0.05f, 0.06f, 1};
constexpr Color kWhite{0.96f, 0.96f, 0.94f, 1}, kRed{0.85f, 0.1f, 0.1f, 1};

// spread is the distance from the middle to each eye's centre. Radii are fractions of the canvas,
// so on a 128 x 256 cell 0.05 by 0.022 comes to 6.4 by 5.6 pixels, nearly round. The irises go
// last, as later shapes replace earlier ones.
void Eyes(SpriteCanvas& c, float y, Color iris, float spread = 0.09f) {
    c.Ellipse(0.5f - spread, y, 0.05f, 0.022f, kWhite);
    c.Ellipse(0.5f + spread, y, 0.05f, 0.022f, kWhite);
    c.Ellipse(0.5f - spread, y, 0.022f, 0.012f, iris);
    c.Ellipse(0.5f + spread, y, 0.022f, 0.012f, iris);
}

// Tall looks: 128 x 256 cells.
const std::vector<std::pair<std::string, std::function<void(SpriteCanvas&)>>>& TallLooks() {
    // Static, because SpriteLooks keeps pointers to these paint functions; a table rebuilt on each
    // call would leave them dangling.
    static const std::vector<std::pair<std::string, std::function<void(SpriteCanvas&)>>> looks = {
        {"vending",
         [](SpriteCanvas& c) {
             c.Rect(0.05f, 0.0f, 0.95f, 1.0f, {0.7f, 0.1f, 0.12f, 1});
             c.Rect(0.12f, 0.06f, 0.7f, 0.7f, {0.15f, 0.2f, 0.25f, 1});
             // Five shelves of three goods, all inside the dark window: the last one (row 4, col
             // 2) spans 0.51 to 0.64 across and 0.57 to 0.65 down. Red grows with the column,
             // green fades with the row.
             for (int row = 0; row < 5; ++row)
                 for (int col = 0; col < 3; ++col)
                     c.Rect(0.15f + col * 0.18f, 0.09f + row * 0.12f, 0.28f + col * 0.18f,
                            0.17f + row * 0.12f, {0.3f + 0.2f * col, 0.8f - 0.1f * row, 0.3f, 1});
             c.Rect(0.75f, 0.2f, 0.88f, 0.45f, {0.8f, 0.8f, 0.8f, 1});
             c.Rect(0.15f, 0.78f, 0.7f, 0.9f, kBlack);
         }},
        {"payphone",
         [](SpriteCanvas& c) {
             c.Rect(0.2f, 0.1f, 0.8f, 0.6f, {0.25f, 0.3f, 0.4f, 1});
             c.Rect(0.45f, 0.6f, 0.55f, 1.0f, {0.3f, 0.3f, 0.3f, 1});
             c.Rect(0.25f, 0.15f, 0.4f, 0.5f, kBlack);
             // A 3 x 3 keypad, i % 3 giving the column and i / 3 the row: key 5 sits in column 2,
             // row 1, from 0.66 across and 0.28 down.
             for (int i = 0; i < 9; ++i)
                 c.Rect(0.48f + (i % 3) * 0.09f, 0.2f + (i / 3) * 0.08f, 0.54f + (i % 3) * 0.09f,
                        0.25f + (i / 3) * 0.08f, kWhite);
         }},
        {"fallback",
         [](SpriteCanvas& c) {
             // Find hands out this look for unknown names, so an entry called "fallback" has to
             // stay in one of the tables.
             c.Ellipse(0.5f, 0.5f, 0.35f, 0.45f, {0.5f, 0.5f, 0.55f, 1});
             Eyes(c, 0.4f, kBlack);
         }},
    };
    return looks;
}

// Square looks: 128 x 128 cells.
const std::vector<std::pair<std::string, std::function<void(SpriteCanvas&)>>>& SquareLooks() {
    static const std::vector<std::pair<std::string, std::function<void(SpriteCanvas&)>>> looks = {
        {"scissors",
         [](SpriteCanvas& c) {
             c.Line(0.3f, 0.8f, 0.75f, 0.15f, 0.06f, {0.75f, 0.75f, 0.8f, 1});
             c.Line(0.7f, 0.8f, 0.25f, 0.15f, 0.06f, {0.75f, 0.75f, 0.8f, 1});
             c.Ellipse(0.28f, 0.85f, 0.1f, 0.1f, kRed);
             c.Ellipse(0.72f, 0.85f, 0.1f, 0.1f, kRed);
         }},
        {"soda",
         [](SpriteCanvas& c) {
             c.Rect(0.3f, 0.15f, 0.7f, 0.95f, {0.1f, 0.5f, 0.9f, 1});
             c.Rect(0.3f, 0.45f, 0.7f, 0.6f, kWhite);
             c.Rect(0.35f, 0.08f, 0.65f, 0.15f, {0.7f, 0.7f, 0.75f, 1});
         }},
        {"tape",
         [](SpriteCanvas& c) {
             c.Rect(0.1f, 0.25f, 0.9f, 0.75f, kBlack);
             c.Rect(0.18f, 0.32f, 0.82f, 0.52f, {0.9f, 0.6f, 0.2f, 1});
             c.Ellipse(0.35f, 0.62f, 0.07f, 0.07f, kWhite);
             c.Ellipse(0.65f, 0.62f, 0.07f, 0.07f, kWhite);
         }},
        {"alarm",
         [](SpriteCanvas& c) {
             c.Ellipse(0.5f, 0.55f, 0.35f, 0.35f, kRed);
             c.Ellipse(0.5f, 0.55f, 0.27f, 0.27f, kWhite);
             c.Line(0.5f, 0.55f, 0.5f, 0.35f, 0.04f, kBlack);
             c.Line(0.5f, 0.55f, 0.65f, 0.6f, 0.04f, kBlack);
             c.Ellipse(0.25f, 0.2f, 0.1f, 0.08f, {0.8f, 0.8f, 0.2f, 1});
             c.Ellipse(0.75f, 0.2f, 0.1f, 0.08f, {0.8f, 0.8f, 0.2f, 1});
         }},
        {"food",
         [](SpriteCanvas& c) {
             c.Ellipse(0.5f, 0.6f, 0.4f, 0.25f, {0.85f, 0.6f, 0.3f, 1});
             c.Rect(0.12f, 0.55f, 0.88f, 0.62f, {0.3f, 0.7f, 0.2f, 1});
             c.Rect(0.12f, 0.62f, 0.88f, 0.68f, {0.6f, 0.25f, 0.15f, 1});
         }},
        {"key",
         [](SpriteCanvas& c) {
             c.Ellipse(0.3f, 0.5f, 0.18f, 0.18f, {0.9f, 0.75f, 0.2f, 1});
             // The clear colour cuts the hole through the bow just painted, so it must follow it.
             // The hole ends at 0.38 and the shaft starts at 0.45, which keeps the hole open.
             c.Ellipse(0.3f, 0.5f, 0.08f, 0.08f, {0, 0, 0, 0});
             c.Rect(0.45f, 0.46f, 0.92f, 0.54f, {0.9f, 0.75f, 0.2f, 1});
             c.Rect(0.8f, 0.54f, 0.86f, 0.68f, {0.9f, 0.75f, 0.2f, 1});
         }},
        {"spray",
         [](SpriteCanvas& c) {
             c.Rect(0.32f, 0.25f, 0.68f, 0.95f, {0.3f, 0.75f, 0.4f, 1});
             c.Rect(0.4f, 0.12f, 0.6f, 0.25f, kWhite);
             c.Rect(0.6f, 0.14f, 0.75f, 0.18f, kWhite);
         }},
        {"coin",
         [](SpriteCanvas& c) {
             c.Ellipse(0.5f, 0.5f, 0.38f, 0.38f, {0.95f, 0.8f, 0.2f, 1});
             c.Ellipse(0.5f, 0.5f, 0.28f, 0.28f, {0.85f, 0.65f, 0.1f, 1});
         }},
        {"cassette_player",
         [](SpriteCanvas& c) {
             c.Rect(0.05f, 0.3f, 0.95f, 0.85f, {0.25f, 0.25f, 0.28f, 1});
             c.Ellipse(0.28f, 0.58f, 0.15f, 0.15f, kBlack);
             c.Ellipse(0.72f, 0.58f, 0.15f, 0.15f, kBlack);
             c.Rect(0.4f, 0.35f, 0.6f, 0.5f, {0.6f, 0.6f, 0.65f, 1});
         }},
        {"emergency_button",
         [](SpriteCanvas& c) {
             c.Rect(0.15f, 0.15f, 0.85f, 0.85f, {0.9f, 0.8f, 0.1f, 1});
             c.Ellipse(0.5f, 0.5f, 0.25f, 0.25f, kRed);
         }},
        {"gum",
         [](SpriteCanvas& c) {
             c.Ellipse(0.5f, 0.5f, 0.4f, 0.3f, {0.95f, 0.5f, 0.7f, 1});
         }},
        {"gum_splat",
         [](SpriteCanvas& c) {  // chewed gum stuck on the view, with strings and a shine
             // Slightly see-through. A shape replaces what it fully covers instead of blending
             // over it, so overlapping blobs stay at 0.92 alpha and show no denser patches.
             constexpr Color gum{0.93f, 0.45f, 0.66f, 0.92f}, dark{0.8f, 0.32f, 0.52f, 0.92f};
             c.Ellipse(0.5f, 0.48f, 0.3f, 0.26f, gum);
             c.Ellipse(0.3f, 0.36f, 0.14f, 0.12f, gum);
             c.Ellipse(0.7f, 0.62f, 0.16f, 0.13f, gum);
             c.Ellipse(0.64f, 0.3f, 0.1f, 0.09f, gum);
             c.Line(0.5f, 0.6f, 0.46f, 0.95f, 0.035f, dark);
             c.Line(0.72f, 0.7f, 0.86f, 0.92f, 0.025f, dark);
             c.Line(0.28f, 0.45f, 0.08f, 0.62f, 0.03f, dark);
             c.Ellipse(0.46f, 0.95f, 0.04f, 0.04f, dark);
             c.Ellipse(0.42f, 0.4f, 0.08f, 0.05f, {1, 0.8f, 0.9f, 0.9f});
         }},
    };
    return looks;
}
// Flat shapes for the screens: quiz shapes, marks, the joystick. White, so
// the widget's colour tints them. 128 x 128 cells.
const std::vector<std::pair<std::string, std::function<void(SpriteCanvas&)>>>& UiShapes() {
    // Static storage lets the lambdas below use w without a capture.
    static const Color w = kWhite;
    static const std::vector<std::pair<std::string, std::function<void(SpriteCanvas&)>>> looks = {
        {"white",
         [](SpriteCanvas& c) {
             // Full white rather than w, whose channels stop at 0.96 and would darken a tint
             // slightly.
             c.Rect(0, 0, 1, 1, {1, 1, 1, 1});
         }},
        {"circle", [](SpriteCanvas& c) { c.Ellipse(0.5f, 0.5f, 0.46f, 0.46f, w); }},
        {"square", [](SpriteCanvas& c) { c.Rect(0.08f, 0.08f, 0.92f, 0.92f, w); }},
        {"triangle", [](SpriteCanvas& c) { c.Triangle(0.5f, 0.06f, 0.04f, 0.92f, 0.96f, 0.92f, w); }},
        {"diamond",
         [](SpriteCanvas& c) {
             c.Polygon({{0.5f, 0.03f}, {0.9f, 0.5f}, {0.5f, 0.97f}, {0.1f, 0.5f}}, w);
         }},
        {"star",
         [](SpriteCanvas& c) {
             std::vector<SpriteCanvas::Point> corners;
             for (int i = 0; i < 10; ++i) {
                 // Ten corners 36 degrees apart, starting straight up at -90 degrees; even ones
                 // are tips, odd ones notches. Corner 0 lands on (0.5, 0.06), and the lowest tips
                 // reach about 0.91.
                 const float a = -1.5708f + i * 0.6283f, r = (i % 2 == 0) ? 0.47f : 0.2f;
                 corners.push_back({0.5f + r * std::cos(a), 0.53f + r * std::sin(a)});
             }
             c.Polygon(corners, w);
         }},
        {"heart",
         [](SpriteCanvas& c) {
             // The lobes span 0.1 to 0.54 and 0.46 to 0.9, so they overlap in the middle and their
             // outer edges line up with the triangle's top corners.
             c.Ellipse(0.32f, 0.35f, 0.22f, 0.22f, w);
             c.Ellipse(0.68f, 0.35f, 0.22f, 0.22f, w);
             c.Triangle(0.1f, 0.43f, 0.9f, 0.43f, 0.5f, 0.93f, w);
         }},
        {"hexagon",
         [](SpriteCanvas& c) {
             std::vector<SpriteCanvas::Point> corners;
             // Steps of 60 degrees from angle 0, so the first corner is (0.96, 0.5) and the
             // hexagon points left and right.
             for (int i = 0; i < 6; ++i)
                 corners.push_back(
                     {0.5f + 0.46f * std::cos(i * 1.0472f), 0.5f + 0.46f * std::sin(i * 1.0472f)});
             c.Polygon(corners, w);
         }},
        {"panel",
         [](SpriteCanvas& c) {
             // The two rectangles form a plus that leaves a 0.06 square open at each corner; the
             // ellipses round those off with a radius of about 7.7 pixels.
             c.Rect(0.06f, 0, 0.94f, 1, w);
             c.Rect(0, 0.06f, 1, 0.94f, w);
             for (float x : {0.06f, 0.94f})
                 for (float y : {0.06f, 0.94f}) c.Ellipse(x, y, 0.06f, 0.06f, w);
         }},
        {"ring",
         [](SpriteCanvas& c) {
             c.Ellipse(0.5f, 0.5f, 0.47f, 0.47f, w);
             // Cutting the inner disc away leaves a band 0.09 wide, about 11.5 pixels.
             c.Ellipse(0.5f, 0.5f, 0.38f, 0.38f, {0, 0, 0, 0});
         }},
        {"check",
         [](SpriteCanvas& c) {
             c.Line(0.15f, 0.55f, 0.4f, 0.8f, 0.12f, w);
             c.Line(0.4f, 0.8f, 0.88f, 0.2f, 0.12f, w);
         }},
        {"cross",
         [](SpriteCanvas& c) {
             c.Line(0.18f, 0.18f, 0.82f, 0.82f, 0.13f, w);
             c.Line(0.82f, 0.18f, 0.18f, 0.82f, 0.13f, w);
         }},
        {"arrow",
         [](SpriteCanvas& c) {
             c.Triangle(0.9f, 0.5f, 0.45f, 0.1f, 0.45f, 0.9f, w);
             c.Rect(0.1f, 0.38f, 0.5f, 0.62f, w);
         }},
        {"hand",
         [](SpriteCanvas& c) {
             c.Ellipse(0.5f, 0.62f, 0.3f, 0.28f, w);
             // Fingers are 0.1 wide with gaps of 0.04, and run down to 0.55 so that even the outer
             // ones end inside the palm.
             for (int i = 0; i < 4; ++i) c.Rect(0.24f + i * 0.14f, 0.15f, 0.34f + i * 0.14f, 0.55f, w);
         }},
    };
    return looks;
}
// The screens name some looks by what they stand for.
const std::vector<std::pair<std::string, std::string>>& Aliases() {
    // Each right-hand name must be a look some table lays out, and not another alias that comes
    // later in this list.
    static const std::vector<std::pair<std::string, std::string>> aliases = {
        {"item_coin", "coin"},     {"item_scissors", "scissors"}, {"item_soda", "soda"},
        {"item_cassette", "tape"}, {"item_alarm", "alarm"},       {"item_food", "food"},
        {"item_key", "key"},       {"item_spray", "spray"},       {"interact", "hand"},
    };
    return aliases;
}
}  // namespace

// Bands from the top: tall looks at 0, square looks at 256, shapes at 384, menu looks from 512,
// then the end screens. The square and shape rows don't wrap, so each has to fit the atlas width.
// A seventeenth tall look would wrap to y 256, onto the square looks.
SpriteLooks::SpriteLooks() {
    int cell = 0;
    for (auto& [name, paint] : TallLooks()) {
        Lay(name, paint, (cell % 16) * 128, (cell / 16) * 256, 128, 256);
        ++cell;
    }
    cell = 0;
    for (auto& [name, paint] : SquareLooks()) Lay(name, paint, cell++ * 128, 256, 128, 128);
    cell = 0;
    for (auto& [name, paint] : UiShapes()) Lay(name, paint, cell++ * 128, 384, 128, 128);
    cell = 0;
    for (auto& [name, paint] : MenuLooks()) {
        // Sixteen to a row: cell 17 goes to x 128, y 640. These rows have to end above
        // kEndScreenBand.
        Lay(name, paint, (cell % 16) * 128, 512 + (cell / 16) * 128, 128, 128);
        ++cell;
    }
    // The end screens' pictures on a band of their own below the menu's rows.
    int x = 0;
    // Packed left to right at their own sizes. Their widths together must fit kAtlasWidth, because
    // PaintRows copies by offset and an overrun would spill into the next row.
    for (const PaintedLook& look : EndScreenLooks()) {
        Lay(look.name, look.paint, x, kEndScreenBand, look.width, look.height);
        x += look.width;
    }
    // Aliases come last since at() throws for a look not yet laid out. They add a rectangle but no
    // cell, so nothing is painted twice.
    for (auto [alias, look] : Aliases()) rects_[alias] = rects_.at(look);
}

// Searches the tables themselves, so it needs no SpriteLooks object. A table added to the
// constructor has to be added here too, or its names are laid out yet reported as unknown.
bool SpriteLooks::Knows(std::string_view name) {
    auto listed = [name](const auto& looks) {
        return std::any_of(looks.begin(), looks.end(),
                           [name](const auto& look) { return look.first == name; });
    };
    const auto& painted = EndScreenLooks();
    return listed(TallLooks()) || listed(SquareLooks()) || listed(UiShapes()) || listed(MenuLooks()) ||
           listed(Aliases()) || std::any_of(painted.begin(), painted.end(), [name](const PaintedLook& look) {
               return look.name == name;
           });
}

void SpriteLooks::Lay(const std::string& name, const std::function<void(SpriteCanvas&)>& paint, int x, int y,
                      int width, int height) {
    // The cell holds the address of paint, not a copy, so the function must outlive this object.
    cells_.push_back({&paint, x, y, width, height});
    // Half a texel in, so neighbours never bleed.
    float hu = 0.5f / kAtlasWidth, hv = 0.5f / kAtlasHeight;
    // A cell at x 128 is sampled from 128.5 to 255.5, the centres of its outermost texels. Laying
    // a name twice keeps the later rectangle.
    rects_[name] = {float(x) / kAtlasWidth + hu, float(y) / kAtlasHeight + hv,
                    float(x + width) / kAtlasWidth - hu, float(y + height) / kAtlasHeight - hv};
}

std::vector<uint8_t> SpriteLooks::PaintCells() const {
    return PaintRows(0, kEndScreenBand);
}

// Row 0 of the result is atlas row kEndScreenBand, so the upload has to add that offset.
std::vector<uint8_t> SpriteLooks::PaintEndScreens() const {
    return PaintRows(kEndScreenBand, kAtlasHeight);
}

// Paints the looks lying wholly within rows top to bottom, bottom excluded. A cell that crosses
// either limit is skipped, and pixels no look covers stay transparent.
std::vector<uint8_t> SpriteLooks::PaintRows(int top, int bottom) const {
    std::vector<uint8_t> rows(size_t(kAtlasWidth) * size_t(bottom - top) * 4, 0);
    std::vector<const Cell*> cells;
    for (const Cell& cell : cells_)
        if (cell.y >= top && cell.y + cell.height <= bottom) cells.push_back(&cell);
    // Each look is painted on a canvas of its own and copied to rows no other
    // look touches, so the threads share nothing but the queue.
    std::atomic<size_t> next{0};
    // The workers use next, cells and rows by reference, so this relies on RunOnWorkers returning
    // only once they have all finished. Paint functions run at the same time as one another and
    // must not change shared state.
    engine::RunOnWorkers(engine::WorkerCount(kPaintThreads), [&] {
        // Each next++ hands out an index once, so no look is painted twice; a thread that finishes
        // early simply takes another.
        for (size_t i = next++; i < cells.size(); i = next++) {
            const Cell& cell = *cells[i];
            SpriteCanvas canvas(cell.width, cell.height);
            (*cell.paint)(canvas);
            // Rows are copied one by one because the atlas is wider than the cell. Subtracting top
            // turns an atlas row into a row of this buffer.
            for (int y = 0; y < cell.height; ++y)
                std::memcpy(&rows[(size_t(cell.y - top + y) * kAtlasWidth + size_t(cell.x)) * 4],
                            &canvas.pixels()[size_t(y) * size_t(cell.width) * 4], size_t(cell.width) * 4);
        }
    });
    return rows;
}

// An unknown name gets the fallback's rectangle instead of an error; use Has to tell the two
// apart.
AtlasRect SpriteLooks::Find(const std::string& name) const {
    auto it = rects_.find(name);
    return it != rects_.end() ? it->second : rects_.at("fallback");
}

bool SpriteLooks::Has(const std::string& name) const {
    return rects_.count(name) > 0;
}

// Aliases are listed as well, so several names may share one rectangle.
std::vector<std::string> SpriteLooks::Names() const {
    std::vector<std::string> names;
    for (auto& [n, r] : rects_) names.push_back(n);
    return names;
}

}  // namespace app
