// What the renderer gets: order, alpha through canvas groups, and filled images.
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"
#include "engine/ui/FillMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

using engine::Color;
using engine::ui::BuildFillMesh;
using engine::ui::FillMethod;
using engine::ui::FillOrigin;
using engine::ui::Image;
using engine::ui::Rect;
using engine::ui::UiVertex;

class UiDrawList : public ui_test::CanvasTest {};

TEST_F(UiDrawList, BackToFrontWithGroupAlphaMultiplyingDown) {
    auto& fade = root().AddChild<Image>("Fade");
    fade.rectTransform().Stretch();
    // Groups multiply down the tree. Fade shows at 0.5; the icon has its own 0.8 times its group's
    // 0.5 times the parent's 0.5, which makes 0.2.
    fade.AddCanvasGroup().SetAlpha(0.5f);
    auto& icon = fade.AddChild<Image>("Icon");
    icon.AddCanvasGroup().SetAlpha(0.5f);
    icon.SetColor({1, 1, 1, 0.8f});
    icon.SetSprite(engine::ui::Sprite("notebook"));
    root().AddChild<Image>("Hidden").SetActive(false);

    engine::ui::DrawList list = canvas.BuildDrawList();
    // The parent comes before its child, so the child is painted over it. The inactive image makes
    // no command at all.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].widget, &fade);
    EXPECT_EQ(list[1].widget, &icon);
    EXPECT_FLOAT_EQ(list[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(list[1].color.a, 0.2f);
    EXPECT_EQ(list[1].sprite.name, "notebook");
    EXPECT_EQ(list[0].rect, Rect(0, 0, 1920, 1080));

    fade.canvasGroup()->SetAlpha(0);  // a faded-out screen draws nothing below it
    EXPECT_TRUE(canvas.BuildDrawList().empty());
    fade.canvasGroup()->SetAlpha(7);  // a tween overshoot is clamped
    EXPECT_FLOAT_EQ(canvas.BuildDrawList()[0].color.a, 1);
}

// Sums the triangles' areas, each half the cross product of two edges. The absolute value makes
// the winding irrelevant, and overlapping triangles count twice, so a mesh that paints a spot
// twice comes out too large. Fewer than three vertices give 0.
float Area(const std::vector<UiVertex>& triangles) {
    float area = 0;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

TEST(UiFillMesh, FillsCoverTheirShareFromTheirOrigin) {
    const Rect rect{100, 100, 200, 100};
    struct Case {
        const char* what;
        FillMethod method;
        FillOrigin origin;
        float amount;
        bool clockwise;
        // For radial fills the share follows the amount even though the rectangle is not square.
        // The eighth from the right ends at the corner: the triangle (200,150), (300,150),
        // (300,200) has area 2500, an eighth of 20000. A true 45 degree ray would reach the top
        // edge at x 250 and cover 3750.
        float share;                   // of the rectangle's area
        float minX, maxX, minY, maxY;  // bounds of what shows
    };
    // y grows upward, so a gauge from the bottom shows y 100 to 150. Radial fills turn about the
    // centre (200,150): a clockwise quarter from the top is the upper right quarter, the same
    // counter-clockwise the upper left.
    const Case cases[] = {
        {"plain image ignores the amount", FillMethod::None, FillOrigin::Left, 0.3f, true, 1, 100, 300, 100,
         200},
        {"timer bar from the left", FillMethod::Horizontal, FillOrigin::Left, 0.25f, true, 0.25f, 100, 150,
         100, 200},
        {"bar from the right", FillMethod::Horizontal, FillOrigin::Right, 0.25f, true, 0.25f, 250, 300, 100,
         200},
        {"gauge from the bottom", FillMethod::Vertical, FillOrigin::Bottom, 0.5f, true, 0.5f, 100, 300, 100,
         150},
        {"gauge from the top", FillMethod::Vertical, FillOrigin::Top, 0.5f, true, 0.5f, 100, 300, 150, 200},
        {"clock, first quarter", FillMethod::Radial360, FillOrigin::Top, 0.25f, true, 0.25f, 200, 300, 150,
         200},
        {"clock backwards", FillMethod::Radial360, FillOrigin::Top, 0.25f, false, 0.25f, 100, 200, 150, 200},
        {"radial eighth", FillMethod::Radial360, FillOrigin::Right, 0.125f, false, 0.125f, 200, 300, 150,
         200},
        {"radial three quarters", FillMethod::Radial360, FillOrigin::Bottom, 0.75f, true, 0.75f, 100, 300,
         100, 200},
        {"full radial", FillMethod::Radial360, FillOrigin::Bottom, 1, true, 1, 100, 300, 100, 200},
        {"over-full clamps", FillMethod::Horizontal, FillOrigin::Left, 3, true, 1, 100, 300, 100, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto mesh = BuildFillMesh(rect, c.method, c.origin, c.amount, c.clockwise);
        // Stops here on an empty mesh, since the bounds below would keep their starting values and
        // fail with meaningless numbers.
        ASSERT_FALSE(mesh.empty());
        EXPECT_NEAR(Area(mesh), c.share * rect.width * rect.height, 1e-2f);
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const UiVertex& v : mesh) {
            minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
            minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
            // Texture coordinates follow the positions, so the sprite is cut, not squeezed.
            EXPECT_NEAR(v.uv.x, (v.position.x - rect.x) / rect.width, 1e-5f);
            // A point a quarter of the way along the rectangle gets texture coordinate 0.25,
            // whatever the fill amount is.
            EXPECT_NEAR(v.uv.y, (v.position.y - rect.y) / rect.height, 1e-5f);
        }
        EXPECT_NEAR(minX, c.minX, 1e-3f);
        EXPECT_NEAR(maxX, c.maxX, 1e-3f);
        EXPECT_NEAR(minY, c.minY, 1e-3f);
        EXPECT_NEAR(maxY, c.maxY, 1e-3f);
    }
    EXPECT_TRUE(BuildFillMesh(rect, FillMethod::Radial360, FillOrigin::Top, 0, true).empty());
}

TEST_F(UiDrawList, AnEmptyTimerBarIsNotDrawn) {
    auto& bar = root().AddChild<Image>("TimeBar");
    bar.SetFillMethod(FillMethod::Horizontal);
    bar.SetFillAmount(0.5f);
    EXPECT_EQ(canvas.BuildDrawList().size(), 1u);
    // Clamped when set, so the getter reads 0 as well, and an amount of 0 leaves no command in the
    // list.
    bar.SetFillAmount(-1);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0);
    EXPECT_TRUE(canvas.BuildDrawList().empty());
    // Every ordered comparison with NaN is false, so a plain min/max clamp can let it through; it
    // has to end up as 0 too.
    bar.SetFillAmount(NAN);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0);
}

}  // namespace

namespace {

// The sweep line of the radar: a bar pivoting at its lower end turns about
// that end, counter-clockwise for positive degrees.
TEST_F(UiDrawList, ARotatedImageTurnsAboutItsPivot) {
    auto& ray = root().AddChild<Image>("Ray");
    auto& r = ray.rectTransform();
    // The pivot is the middle of the lower edge, which lands on the canvas centre (960,540).
    r.pivot = {0.5f, 0};
    r.anchoredPosition = {0, 0};
    r.sizeDelta = {2, 100};
    // A quarter turn takes an offset (x, y) from the pivot to (-y, x). The upper right corner
    // (961,640) is offset (1,100), which becomes (-100,1) and lands at (860,541).
    ray.SetRotation(90);
    engine::ui::DrawList list = canvas.BuildDrawList();
    ASSERT_EQ(list.size(), 1u);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    // The turn is in the vertices only; the command's rect stays upright, so the bounds have to be
    // gathered here.
    for (const UiVertex& v : list[0].triangles) {
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
    }
    // Upright it spanned x 959..961, y 540..640; a quarter turn left lays it along -x.
    EXPECT_NEAR(minX, 860, 1e-3f);
    EXPECT_NEAR(maxX, 960, 1e-3f);
    EXPECT_NEAR(minY, 539, 1e-3f);
    EXPECT_NEAR(maxY, 541, 1e-3f);
    // The upright rectangle still takes the presses.
    EXPECT_EQ(list[0].rect, Rect(959, 540, 2, 100));
}

}  // namespace

// A notice over a lit ceiling: the backing fits the text with its padding,
// lies under it, and fades with the label.
TEST_F(UiDrawList, ALabelsBackingFitsItsTextUnderItAndFadesWithIt) {
    auto& label = root().AddChild<engine::ui::Label>("Notice", "Hello");
    ui_test::Place(label, 0, 0, 1000, 100);
    label.SetFontSize(20);
    label.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    // The padding applies on both sides: 10 left and 10 right make the backing 20 wider than the
    // text and start it 10 before the text's origin.
    label.SetBacking({0, 0, 0, 0.5f}, {10, 4});
    label.SetAlpha(0.5f);

    engine::ui::DrawList list = canvas.BuildDrawList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].kind, engine::ui::DrawCommand::Kind::Image) << "the backing is drawn first";
    EXPECT_EQ(list[1].kind, engine::ui::DrawCommand::Kind::Text);
    // at() throws when there is no run, so a label without text fails the test here instead of
    // reading past the end.
    const engine::ui::DrawTextRun& run = list[1].runs.at(0);
    EXPECT_FLOAT_EQ(list[0].rect.width, run.width + 20) << "as wide as the text, not the label";
    EXPECT_FLOAT_EQ(list[0].rect.xMin(), run.origin.x - 10);
    // The backing's own 0.5 times the label's 0.5.
    EXPECT_FLOAT_EQ(list[0].color.a, 0.25f);
    // Two triangles, a plain rectangle.
    EXPECT_EQ(list[0].triangles.size(), 6u);

    // Without this rule an empty notice would leave a bare padded box on screen.
    label.SetText("");
    EXPECT_TRUE(canvas.BuildDrawList().empty()) << "no text, no backing";
}
