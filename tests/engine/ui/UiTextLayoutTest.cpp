// Text laid out in a box: wrapping, breaks, mixed sizes, alignment, and what a
// label hands the renderer.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextLayout.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::LayOutText;
using engine::ui::ParseRichText;
using engine::ui::TextAnchor;
using engine::ui::TextLayout;
using engine::ui::TextLayoutSettings;

// Every glyph 10 wide at size 10; lines 15 tall; baseline 10 below the top.
const auto kFont = ui_test::TestFont();

// Lays text out with a font whose widths can be counted by hand and checks lines, runs and
// positions, then checks what a Label draws on a canvas. Lay parses markup and lays it out at size
// 10, so n glyphs are 10n wide. Layout positions are in box units with y running down from the
// top, while the draw list is in screen pixels with y up. The label tests go through Canvas and
// Label instead, where scale, colours and alpha come in.
TextLayout Lay(const std::string& markup, Vector2 box, bool wrap = true,
               TextAnchor align = TextAnchor::UpperLeft) {
    return LayOutText(ParseRichText(markup), *kFont, TextLayoutSettings{10, box, wrap, align, 1});
}

// Joins the runs of each line, so a change of style within a line does not affect the comparison.
// A line without runs becomes an empty string, which is how a blank line between two breaks shows
// up.
std::vector<std::string> LineTexts(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const auto& line : layout.lines) {
        std::string text;
        for (const auto& run : line.runs) text += run.text;
        lines.push_back(text);
    }
    return lines;
}

TEST(UiTextLayout, WrapsAtSpacesAndBreaksLongWords) {
    struct Case {
        const char* markup;
        float width;
        std::vector<std::string> lines;
    };
    // In the first case "hello world" would need 110 of the 100 available, so the line breaks
    // after "hello", and "world foo" fits at 90. A word wider than the box is cut at the last
    // glyph that fits: five to a line at width 50.
    const Case cases[] = {
        {"hello world foo", 100, {"hello", "world foo"}},
        {"hello world", 110, {"hello world"}},  // exactly fits
        {"abcdefghijkl", 50, {"abcde", "fghij", "kl"}},
        {"a<br><br>b", 100, {"a", "", "b"}},
        {"hi   there", 50, {"hi", "there"}},  // spaces at the break vanish
        {" indented", 200, {" indented"}},    // leading spaces stay
        {"one two", 0, {"one two"}},          // no width: nothing to wrap against
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(LineTexts(Lay(c.markup, {c.width, 100})), c.lines);
    }
    // With wrapping off the text stays on one line, though it is 150 wide in a box of 50.
    EXPECT_EQ(LineTexts(Lay("hello world foo", {50, 100}, false)),
              std::vector<std::string>{"hello world foo"});
}

// The tallest run sets the line: at size 20 it is 1.5 * 20 = 30 high with its baseline 20 down.
// The size 10 runs sit on that same baseline instead of at the top.
TEST(UiTextLayout, MixedSizesShareABaseline) {
    const TextLayout layout = Lay("a<size=20>b</size>c", {200, 100});
    ASSERT_EQ(layout.lines.size(), 1u);
    const auto& line = layout.lines[0];
    ASSERT_EQ(line.runs.size(), 3u);
    EXPECT_FLOAT_EQ(line.height, 30);
    EXPECT_FLOAT_EQ(line.baseline, 20);
    // Runs follow each other by width: 10 for "a", then 20 for "b", so "c" starts at 30 and the
    // line ends at 40.
    EXPECT_FLOAT_EQ(line.runs[1].x, 10);
    EXPECT_FLOAT_EQ(line.runs[1].width, 20);
    EXPECT_FLOAT_EQ(line.runs[2].x, 30);
    EXPECT_EQ(layout.size, Vector2(40, 30));
}

// Lines are aligned sideways one by one, but move up or down as a block. Centred, they start at
// (100 - 30) / 2 = 35 and (100 - 10) / 2 = 45, and the block's top is at (100 - 30) / 2 = 35.
TEST(UiTextLayout, AlignmentPlacesLinesInTheBox) {
    struct Case {
        TextAnchor align;
        float firstX, secondX, top;
    };
    // "abc<br>a": lines 30 and 10 wide, 30 tall in all, in a 100 by 100 box.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 0, 0},
        {TextAnchor::MiddleCenter, 35, 45, 35},
        {TextAnchor::LowerRight, 70, 90, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        const TextLayout layout = Lay("abc<br>a", {100, 100}, true, c.align);
        ASSERT_EQ(layout.lines.size(), 2u);
        EXPECT_FLOAT_EQ(layout.lines[0].runs[0].x, c.firstX);
        EXPECT_FLOAT_EQ(layout.lines[1].runs[0].x, c.secondX);
        EXPECT_FLOAT_EQ(layout.lines[0].top, c.top);
        EXPECT_FLOAT_EQ(layout.lines[1].baseline, c.top + 15 + 10);
    }
}

TEST(UiTextLayout, KerningComesFromTheFont) {
    struct KerningFont : engine::ui::Font {
        float LineHeight(float size) const override { return 1.5f * size; }
        float Ascent(float size) const override { return size; }
        float Advance(char32_t, float size) const override { return size; }
        // The order of the pair matters. "AVAV" holds A-V twice and V-A once, so the width is 4 *
        // 10 - 2 * 2 = 36. Swapped arguments would kern one pair and give 38.
        float Kerning(char32_t l, char32_t r, float) const override {
            return l == U'A' && r == U'V' ? -2.f : 0.f;
        }
    } font;
    const TextLayout layout = LayOutText(ParseRichText("AVAV"), font, TextLayoutSettings{10, {100, 100}});
    EXPECT_FLOAT_EQ(layout.size.x, 36);  // four glyphs, two kerned pairs
}

class UiLabelDraw : public ui_test::CanvasTest {};

TEST_F(UiLabelDraw, RunsArriveInScreenPixelsWithEveryAlphaApplied) {
    // Half scale makes canvas units and pixels differ, so a missing conversion shows up in the
    // numbers below.
    canvas.SetScreenSize({960, 540});  // half scale
    auto& panel = root().AddChild<engine::ui::Widget>("Panel");
    panel.rectTransform().Stretch();
    panel.AddCanvasGroup().SetAlpha(0.5f);
    auto& label = panel.AddChild<engine::ui::Label>("Label", "<color=#FF0000>r</color><s>w</s>");
    ui_test::Place(label, 100, 100, 200, 100);
    label.SetFontSize(10);
    label.SetColor({1, 1, 1, 0.5f});

    const engine::ui::DrawList list = canvas.BuildDrawList();
    // The panel has no graphic of its own and adds no entry, which leaves the label's.
    ASSERT_EQ(list.size(), 1u);
    const auto& runs = list[0].runs;
    ASSERT_EQ(runs.size(), 2u);
    // The tag replaces the label's colour but not its alpha: 1 * 0.5 * 0.5 = 0.25.
    EXPECT_EQ(runs[0].color, Color(1, 0, 0, 0.25f));  // tag colour, label alpha, group alpha
    EXPECT_EQ(runs[1].color, Color(1, 1, 1, 0.25f));
    EXPECT_FALSE(runs[0].strikethrough);
    EXPECT_TRUE(runs[1].strikethrough);
    // The label's top is at 200 canvas units, or 100 pixels, and the baseline lies 10 units, or 5
    // pixels, below it. The second run starts one glyph further right, at 50 + 5.
    EXPECT_EQ(runs[0].origin, Vector2(50, 95));  // top of the label at 100 px, baseline 5 px below
    EXPECT_EQ(runs[1].origin, Vector2(55, 95));
    EXPECT_FLOAT_EQ(runs[1].fontSize, 5);
    // With y up, a greater strikeY means the line runs above the baseline, through the glyphs.
    EXPECT_GT(runs[1].strikeY, runs[1].origin.y);
}

TEST_F(UiLabelDraw, WithoutAnyFontALabelDrawsNothing) {
    // A separate canvas is needed because the fixture's constructor has already given its own one
    // a font.
    engine::ui::Canvas bare;
    auto& label = bare.root().AddChild<engine::ui::Label>("Label", "text");
    EXPECT_TRUE(label.Layout().lines.empty());
    EXPECT_TRUE(bare.BuildDrawList().empty());
}

TEST_F(UiLabelDraw, RelaysOutWhenTheRectangleChanges) {
    auto& label = root().AddChild<engine::ui::Label>("Label", "aaa bbb");
    label.SetFontSize(10);
    ui_test::Place(label, 0, 0, 100, 50);
    EXPECT_EQ(label.Layout().lines.size(), 1u);
    // The size is written straight into the transform with no call on the label, so Layout must
    // notice the new rectangle by itself. Seven glyphs need 70, which fits in 100 but not in 40.
    label.rectTransform().sizeDelta = {40, 50};
    EXPECT_EQ(label.Layout().lines.size(), 2u);
    // The preferred size is that of the unwrapped text, 70 by 15, even while the label is too
    // narrow for it.
    EXPECT_EQ(label.PreferredSize(), Vector2(70, 15));
}

}  // namespace
