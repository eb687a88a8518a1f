#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/render/EndScreenLooks.h"
#include "app/render/SpriteLooks.h"

namespace {

// The alpha of the look `name` at (u, v) of its own cell, 0..1 each way.
struct Cell {
    const std::vector<uint8_t>& cells;  // the atlas's rows above the end screens' band
    app::AtlasRect rect;
    int Alpha(float u, float v) const {
        const int x = static_cast<int>((rect.u0 + (rect.u1 - rect.u0) * u) * app::SpriteLooks::kAtlasWidth);
        const int y = static_cast<int>((rect.v0 + (rect.v1 - rect.v0) * v) * app::SpriteLooks::kAtlasHeight);
        return cells[(static_cast<size_t>(y) * app::SpriteLooks::kAtlasWidth + x) * 4 + 3];
    }
};

}  // namespace

// A shape laid from several triangles showed a faint line wherever two of them
// met, as each edge's smoothing left its pixels partly clear. Each quiz shape
// is solid inside: every pixel within its inner circle is opaque.
TEST(SpriteShapes, TheQuizShapesAreSolidInsideWithNoSeamWhereTheirPartsMeet) {
    const app::SpriteLooks looks;
    const std::vector<uint8_t> cells = looks.PaintCells();
    struct Case {
        const char* name;
        float cx, cy, inner;  // a circle wholly inside the shape, in cell units
    };
    const Case cases[] = {
        {"hexagon", 0.5f, 0.5f, 0.38f},  // corners at 0.46: the flats 0.398 out
        {"star", 0.5f, 0.53f, 0.17f},    // the notches 0.2 out
        {"diamond", 0.5f, 0.5f, 0.25f},
        {"triangle", 0.5f, 0.62f, 0.2f},
    };
    for (const Case& c : cases) {
        const Cell cell{cells, looks.Find(c.name)};
        int seams = 0;
        for (int i = 0; i < 64; ++i)
            for (int j = 0; j < 64; ++j) {
                const float u = i / 63.f, v = j / 63.f;
                if (std::hypot(u - c.cx, v - c.cy) < c.inner && cell.Alpha(u, v) != 255) ++seams;
            }
        EXPECT_EQ(seams, 0) << c.name;
    }
}

TEST(SpriteShapes, APolygonsEdgeIsSmoothAndItsOutsideClear) {
    app::SpriteCanvas canvas(64, 64);
    canvas.Polygon({{0.1f, 0.1f}, {0.9f, 0.1f}, {0.9f, 0.9f}, {0.5f, 0.4f}, {0.1f, 0.9f}}, {1, 1, 1, 1});
    auto alpha = [&](int x, int y) { return canvas.pixels()[(static_cast<size_t>(y) * 64 + x) * 4 + 3]; };
    EXPECT_EQ(alpha(32, 16), 255);  // inside
    EXPECT_EQ(alpha(32, 50), 0);    // in the notch, outside
    EXPECT_EQ(alpha(2, 2), 0);
    // Across the notch's slanted edge the coverage falls in steps between.
    int between = 0;
    for (int x = 0; x < 64; ++x) between += alpha(x, 40) > 0 && alpha(x, 40) < 255 ? 1 : 0;
    EXPECT_GE(between, 2);
}

// The end screens' pictures are painted after the first frame, apart from the
// rest: every one of them, and nothing else, lies on their band, and each
// band is painted by its own call.
TEST(SpriteShapes, TheEndScreensPicturesAndOnlyTheyArePaintedApart) {
    const app::SpriteLooks looks;
    const std::vector<uint8_t> cells = looks.PaintCells(), band = looks.PaintEndScreens();
    ASSERT_EQ(cells.size(), size_t(app::SpriteLooks::kAtlasWidth) * app::SpriteLooks::kEndScreenBand * 4);
    ASSERT_EQ(band.size(), size_t(app::SpriteLooks::kAtlasWidth) *
                               (app::SpriteLooks::kAtlasHeight - app::SpriteLooks::kEndScreenBand) * 4);
    auto alphaAtCentre = [&](const app::AtlasRect& r) {
        const int x = static_cast<int>((r.u0 + r.u1) * 0.5f * app::SpriteLooks::kAtlasWidth);
        int y = static_cast<int>((r.v0 + r.v1) * 0.5f * app::SpriteLooks::kAtlasHeight);
        if (!app::SpriteLooks::OnEndScreenBand(r))
            return cells[(size_t(y) * app::SpriteLooks::kAtlasWidth + x) * 4 + 3];
        y -= app::SpriteLooks::kEndScreenBand;
        return band[(size_t(y) * app::SpriteLooks::kAtlasWidth + x) * 4 + 3];
    };
    for (const app::PaintedLook& look : app::EndScreenLooks()) {
        EXPECT_TRUE(app::SpriteLooks::OnEndScreenBand(looks.Find(look.name))) << look.name;
        EXPECT_GT(alphaAtCentre(looks.Find(look.name)), 0) << look.name;
    }
    // The rest, on the rows above, all of them within the atlas.
    for (const std::string& name : looks.Names()) {
        const app::AtlasRect r = looks.Find(name);
        EXPECT_LE(r.v1, 1.f) << name;
        const bool endScreen = std::any_of(app::EndScreenLooks().begin(), app::EndScreenLooks().end(),
                                           [&](const app::PaintedLook& look) { return look.name == name; });
        if (!endScreen) {
            EXPECT_LE(r.v1 * app::SpriteLooks::kAtlasHeight, app::SpriteLooks::kEndScreenBand) << name;
        }
    }
    for (const char* name : {"vending", "white", "hexagon", "item_coin"})
        EXPECT_GT(alphaAtCentre(looks.Find(name)), 0) << name;
}
