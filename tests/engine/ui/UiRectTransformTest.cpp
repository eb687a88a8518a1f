// Anchors, pivot and canvas scaling: the numbers every screen layout rests on.
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Vector2;
using engine::ui::Axis;
using engine::ui::Canvas;
using engine::ui::Rect;
using engine::ui::RectTransform;

// Checks how anchors, pivot, offsets and canvas scale turn into rectangles, first on a bare
// RectTransform and then through widgets on a Canvas. The transform tests pass the parent's
// rectangle or size in by hand, while the canvas tests let it follow from the screen size and
// match mode. CanvasRect is in canvas units and ScreenRect is the same rectangle multiplied by the
// scale factor. Rectangles are compared here field by field within 0.001, since scales such as 2/3
// have no exact float value.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// The size is the anchored span plus sizeDelta. The pivot point sits at the same fraction of the
// anchored span, moved by the position. In the first case the anchors meet at (600, 300), the
// position moves that to (610, 320), and taking off half of 100 by 50 gives the corner (560, 295).
TEST(UiRectTransform, AnchorsPivotAndPositionGiveTheRectangle) {
    const Rect parent{100, 50, 1000, 500};
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect expected;
    };
    const Case cases[] = {
        {"fixed size at the centre",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {10, 20},
         {100, 50},
         {560, 295, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {110, 70, 980, 460}},
        {"pinned to the top-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {200, 100},
         {890, 440, 200, 100}},
        {"bar along the top edge", {0, 1}, {1, 1}, {.5f, 1}, {0, -5}, {0, 80}, {100, 465, 1000, 80}},
        {"anchored area plus extra size", {.25f, 0}, {.75f, 1}, {0, 0}, {5, 0}, {10, 0}, {355, 50, 510, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform t;
        // The fields are public and can be set in any order here, because Compute is called after
        // the last one.
        t.anchorMin = c.anchorMin, t.anchorMax = c.anchorMax, t.pivot = c.pivot;
        t.anchoredPosition = c.position, t.sizeDelta = c.sizeDelta;
        ExpectRect(t.Compute(parent), c.expected);
    }
}

TEST(UiRectTransform, SizeWithCurrentAnchorsKeepsStretchedAnchors) {
    RectTransform t;
    t.anchorMin = {0.2f, 0};
    t.anchorMax = {0.8f, 1};
    // The last argument is the parent's size, needed because sizeDelta is relative to the anchored
    // span. Horizontally the anchors span 0.6 * 1000 = 600, so a width of 300 needs 300 - 600 =
    // -300. Vertically it is 100 - 500 = -400.
    t.SetSizeWithCurrentAnchors(Axis::Horizontal, 300, {1000, 500});
    t.SetSizeWithCurrentAnchors(Axis::Vertical, 100, {1000, 500});
    EXPECT_EQ(t.sizeDelta, Vector2(-300, -400));
    ExpectRect(t.Compute({0, 0, 1000, 500}), {350, 200, 300, 100});
}

TEST(UiCanvasScale, MatchHeightKeepsTheCanvas1080UnitsTall) {
    Canvas canvas({2340, 1080});  // a 19.5:9 phone
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1);
    EXPECT_NEAR(canvas.size().x, 2340, 1e-3f);

    // A corner badge stays in the corner of the wider screen.
    auto& badge = canvas.root().AddChild<engine::ui::Image>("Badge");
    auto& r = badge.rectTransform();
    // Equal anchors make sizeDelta the actual size, and a pivot in the same corner keeps the badge
    // wholly inside the screen.
    r.anchorMin = r.anchorMax = r.pivot = {1, 1};
    r.sizeDelta = {100, 100};
    ExpectRect(badge.ScreenRect(), {2240, 980, 100, 100});

    // The scale becomes 720 / 1080 = 2/3 and the canvas 1920 by 1080, so the badge moves to x =
    // 1920 - 100 = 1820 without being touched. On screen its 100 units shrink to 66.67 pixels.
    canvas.SetScreenSize({1280, 720});
    EXPECT_NEAR(canvas.scaleFactor(), 2.f / 3.f, 1e-6f);
    ExpectRect(badge.CanvasRect(), {1820, 980, 100, 100});
    ExpectRect(badge.ScreenRect(), {1280 - 200.f / 3.f, 720 - 200.f / 3.f, 200.f / 3.f, 200.f / 3.f});
    EXPECT_EQ(canvas.ScreenToCanvas({640, 360}), Vector2(960, 540));
}

TEST(UiCanvasScale, MatchWidthAndTheBlendInBetween) {
    Canvas canvas({1080, 1080});
    canvas.SetMatchWidthOrHeight(0);
    // With a match of 0 the width alone decides. The canvas is 1920 units wide, and the square
    // screen makes it just as tall.
    EXPECT_NEAR(canvas.scaleFactor(), 1080.f / 1920.f, 1e-6f);
    EXPECT_NEAR(canvas.size().y, 1920, 1e-2f);

    canvas.SetScreenSize({2340, 1080});
    canvas.SetMatchWidthOrHeight(0.5f);
    // Halfway, the width ratio 2340 / 1920 and the height ratio 1 are blended as a geometric mean,
    // about 1.104. A plain average would give 1.109, which the tolerance rejects.
    EXPECT_NEAR(canvas.scaleFactor(), std::sqrt(2340.f / 1920.f), 1e-5f);

    // A minimised window (0 by 0) must not produce an infinite or NaN scale.
    canvas.SetScreenSize({0, 0});
    EXPECT_TRUE(std::isfinite(canvas.scaleFactor()));
    EXPECT_GT(canvas.scaleFactor(), 0);
}

TEST(UiCanvasScale, NestedWidgetsFollowTheirParents) {
    Canvas canvas({960, 540});  // half the reference size
    auto& panel = canvas.root().AddChild<engine::ui::Widget>("Panel");
    // On the 1920 by 1080 canvas the centred panel has its lower-left corner at (560, 240). The
    // child is 800 - 40 = 760 wide and centred on the panel, which puts it at x = 580, and it
    // stands 20 above the panel's bottom edge at 260. Screen values are half of these.
    panel.rectTransform().sizeDelta = {800, 600};  // centred
    auto& child = panel.AddChild<engine::ui::Widget>("Child");
    auto& r = child.rectTransform();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 0};
    r.pivot = {0.5f, 0};
    r.anchoredPosition = {0, 20};
    r.sizeDelta = {-40, 100};
    ExpectRect(child.CanvasRect(), {580, 260, 760, 100});
    ExpectRect(child.ScreenRect(), {290, 130, 380, 50});
}

TEST(UiCanvasScale, UprightTheExpandModeStandsTheReferenceUpAndWidgetsTakeTheirPortraitPlacement) {
    Canvas canvas({720, 1280});
    canvas.SetScreenMatchMode(Canvas::ScreenMatchMode::Expand);
    ASSERT_TRUE(canvas.portrait());
    // Expand takes the smaller ratio so that the whole reference fits. Both 720 / 1080 and 1280 /
    // 1920 are 2/3 here.
    EXPECT_NEAR(canvas.scaleFactor(), 720.f / 1080.f, 1e-6f) << "1080 x 1920 fits whole";
    auto& button = canvas.root().AddChild<engine::ui::Image>("Button");
    button.rectTransform().sizeDelta = {300, 100};
    button.rectTransform().anchoredPosition = {600, 0};  // right of the middle, off an upright screen
    // Only the position is set on the portrait placement, yet the expected rectangle is still 300
    // by 100, so the size carries over from the ordinary one. The centre is then (540, 960 - 600),
    // giving the corner (390, 310).
    auto& upright = button.portraitRectTransform();
    upright.anchoredPosition = {0, -600};
    auto& plain = canvas.root().AddChild<engine::ui::Image>("Plain");
    plain.rectTransform().sizeDelta = {100, 100};
    ExpectRect(button.CanvasRect(), {390, 310, 300, 100});
    ExpectRect(plain.CanvasRect(), {490, 910, 100, 100});  // one placement for both
    EXPECT_EQ(canvas.Raycast(button.ScreenRect().center()), &button) << "pointers go by the same placement";

    // Turning the screen back restores the ordinary placement: the centre is 960 + 600 = 1560,
    // less half the width is 1410.
    canvas.SetScreenSize({1280, 720});
    EXPECT_FALSE(canvas.portrait());
    ExpectRect(button.CanvasRect(), {1410, 490, 300, 100});
    Canvas fixedHeight({720, 1280});  // the default mode keeps its 1080 units of height
    EXPECT_FALSE(fixedHeight.portrait());
}

}  // namespace
