/*
 * Checks how mip levels are built, on small grey pictures whose halves can be worked out by hand.
 * One test halves single levels and compares their size and red bytes, the other notes the sizes
 * that a whole chain hands to its callback.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/render/TextureMips.h"

namespace {
app::PixelLevel Grey(int width, int height, std::vector<uint8_t> values) {
    app::PixelLevel level{width, height, {}};
    for (uint8_t v : values) level.rgba.insert(level.rgba.end(), {v, v, v, 255});
    return level;
}
std::vector<uint8_t> Reds(const app::PixelLevel& level) {
    std::vector<uint8_t> reds;
    for (size_t i = 0; i < level.rgba.size(); i += 4) reds.push_back(level.rgba[i]);
    return reds;
}
}  // namespace

TEST(TextureMips, EachTexelIsTheRoundedMeanOfTheTwoByTwoAboveIt) {
    struct Case {
        const char* what;
        app::PixelLevel level;
        int width, height;
        std::vector<uint8_t> reds;
    };
    // In the second case the texels are given row by row, so the right square is 200, 100, 100,
    // 200 and averages 600 / 4 = 150. In the odd case the 90s have no partner column and do not
    // count: (10 + 20 + 10 + 20) / 4 = 15.
    const Case cases[] = {
        {"two by two", Grey(2, 2, {0, 1, 1, 1}), 1, 1, {1}},  // 3/4 rounds up
        {"two squares", Grey(4, 2, {0, 0, 200, 100, 0, 0, 100, 200}), 2, 1, {0, 150}},
        {"odd width: the last column is its own", Grey(3, 2, {10, 20, 90, 10, 20, 90}), 1, 1, {15}},
        {"one wide", Grey(1, 4, {0, 40, 80, 120}), 1, 2, {20, 100}},
    };
    for (const Case& c : cases) {
        const app::PixelLevel half = app::HalvedLevel(c.level);
        EXPECT_EQ(half.width, c.width) << c.what;
        EXPECT_EQ(half.height, c.height) << c.what;
        EXPECT_EQ(Reds(half), c.reds) << c.what;
        EXPECT_EQ(half.rgba[3], 255) << c.what;
    }
}

TEST(TextureMips, AChainStopsAtItsLastLevelOrAtOneTexel) {
    std::vector<std::pair<int, int>> sizes;
    auto note = [&](int, const app::PixelLevel& p) { sizes.emplace_back(p.width, p.height); };
    // Level 2 ends this chain at 2x1, although one more halving was possible.
    app::ForEachMipLevel(Grey(8, 4, std::vector<uint8_t>(32, 7)), 2, note);
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{8, 4}, {4, 2}, {2, 1}}));
    sizes.clear();
    app::ForEachMipLevel(Grey(4, 2, std::vector<uint8_t>(8, 7)), app::LastMipLevel(4, 2), note);
    // A side that has reached 1 stays 1 while the other still halves, so 2x1 is followed by 1x1.
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{4, 2}, {2, 1}, {1, 1}}));
    EXPECT_EQ(app::LastMipLevel(128, 128), 7);
}
