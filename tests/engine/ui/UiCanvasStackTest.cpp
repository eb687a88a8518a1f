/*
 * Checks how a stack of canvases shares out pointer presses: the highest canvas with something
 * under the point takes the press, lower ones get what it leaves, and a press that hits nothing is
 * reported as untaken.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasStack.h"
#include "engine/ui/Image.h"

using namespace engine;
using namespace engine::ui;

namespace {
// The listener keeps a reference to clicks, so the counter must outlive the canvas.
std::shared_ptr<Canvas> CanvasWithButton(const std::string& name, int& clicks, Vector2 size = {400, 400}) {
    auto canvas = std::make_shared<Canvas>(Vector2{1920, 1080});
    auto& b = canvas->root().AddChild<Button>(name);
    b.rectTransform().anchorMin = b.rectTransform().anchorMax = {0.5f, 0.5f};
    b.rectTransform().sizeDelta = size;
    b.AddChild<Image>("Bg").rectTransform().Stretch();
    b.onClick.AddListener([&clicks] { ++clicks; });
    return canvas;
}
}  // namespace

TEST(UiCanvasStack, TopmostCanvasUnderThePressTakesItAndKeepsThePointer) {
    int lowClicks = 0, highClicks = 0;
    CanvasStack stack;
    stack.SetScreenSize({1920, 1080});
    auto low = CanvasWithButton("Low", lowClicks, {1000, 1000});
    // Around the centre the big button spans x 460 to 1460 and the small one 860 to 1060, so x
    // 1260 hits only the big one.
    auto high = CanvasWithButton("High", highClicks, {200, 200});
    // Added in reverse, so the order must come from the number given and not from the order of
    // adding.
    stack.Add(high, 10);
    stack.Add(low, 0);
    ASSERT_EQ(stack.Ordered().front(), low.get());

    EXPECT_TRUE(stack.PointerDown({960, 540}, 0));
    stack.PointerUp({960, 540}, 0);
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 0);

    // Outside the small button but inside the big one: the lower canvas.
    EXPECT_TRUE(stack.PointerDown({960 + 300, 540}, 1));
    stack.PointerUp({960 + 300, 540}, 1);
    EXPECT_EQ(lowClicks, 1);

    EXPECT_FALSE(stack.PointerDown({10, 10}, 2)) << "nothing there: the world gets it";
    stack.Remove(*high);
    EXPECT_EQ(stack.Ordered().size(), 1u);
}
