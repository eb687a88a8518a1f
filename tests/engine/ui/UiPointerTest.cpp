// Pointer routing: what a press hits, when a press is a click and when a drag.
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

using engine::Vector2;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::PointerEventData;
using engine::ui::SelectionState;
using engine::ui::Widget;
using ui_test::Place;

class UiPointer : public ui_test::CanvasTest {
  protected:
    Button& AddButton(Widget& parent, const char* name, float x, float y, int& clicks) {
        auto& button = parent.AddChild<Button>(name);
        Place(button, x, y, 100, 100);
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }
};

TEST_F(UiPointer, TheTopmostActiveTargetIsHit) {
    auto& back = root().AddChild<Image>("Back");
    auto& front = root().AddChild<Image>("Front");
    Place(back, 0, 0, 200, 200);
    Place(front, 100, 100, 200, 200);
    const Vector2 overlap{150, 150};

    EXPECT_EQ(canvas.Raycast(overlap), &front);  // the later sibling is on top
    EXPECT_EQ(canvas.Raycast({50, 50}), &back);
    EXPECT_EQ(canvas.Raycast({1000, 1000}), nullptr);

    front.SetAsFirstSibling();
    EXPECT_EQ(canvas.Raycast(overlap), &back);
    front.SetAsLastSibling();

    auto& badge = back.AddChild<Image>("Badge");  // a child is drawn over its parent...
    Place(badge, 140, 140, 20, 20);
    EXPECT_EQ(canvas.Raycast(overlap), &front);  // ...but not over its parent's later siblings

    front.SetActive(false);
    EXPECT_EQ(canvas.Raycast(overlap), &badge);
    front.SetActive(true);
    front.SetRaycastTarget(false);
    EXPECT_EQ(canvas.Raycast(overlap), &badge);
    front.SetRaycastTarget(true);
    front.AddCanvasGroup().SetBlocksRaycasts(false);
    EXPECT_EQ(canvas.Raycast(overlap), &badge);
    front.canvasGroup()->SetBlocksRaycasts(true);
    front.canvasGroup()->SetAlpha(0);  // invisible still catches: a modal blocker
    EXPECT_EQ(canvas.Raycast(overlap), &front);
}

TEST_F(UiPointer, PressesBubbleFromTheHitWidgetToItsButton) {
    int clicks = 0;
    auto& button = AddButton(root(), "Confirm", 0, 0, clicks);
    auto& caption = button.AddChild<engine::ui::Label>("Caption", "OK");
    caption.rectTransform().Stretch();
    ASSERT_EQ(canvas.Raycast({50, 50}), &caption);
    canvas.Tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointer, AClickNeedsTheReleaseOnTheSameButton) {
    int a = 0, b = 0;
    AddButton(root(), "A", 0, 0, a);
    AddButton(root(), "B", 200, 0, b);

    canvas.PointerDown({50, 50});
    canvas.PointerMove({60, 55});  // wobbling inside the button is fine
    canvas.PointerUp({60, 55});
    EXPECT_EQ(a, 1);

    canvas.PointerDown({50, 50});
    canvas.PointerUp({250, 50});  // slid off onto another button
    canvas.PointerDown({50, 50});
    canvas.PointerUp({150, 50});  // slid off into empty space
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);

    canvas.PointerDown({50, 50});
    canvas.PointerCancel();  // the system took the touch away
    EXPECT_EQ(a, 1);
}

TEST_F(UiPointer, DraggingTheSurfaceBehindAButtonCancelsItsClick) {
    // The look-around surface with a button on it, as the game's screen has.
    auto& surface = root().AddChild<Widget>("LookArea");
    surface.rectTransform().Stretch();
    surface.SetRaycastTarget(true);
    std::vector<std::string> events;
    std::vector<Vector2> deltas;
    auto& l = surface.pointerListeners();
    l.onBeginDrag.AddListener([&](const PointerEventData& e) {
        events.push_back("begin");
        EXPECT_EQ(e.pressPosition, Vector2(50, 50));
    });
    l.onDrag.AddListener([&](const PointerEventData& e) { deltas.push_back(e.delta); });
    l.onEndDrag.AddListener([&](const PointerEventData& e) {
        events.push_back("end");
        EXPECT_EQ(e.position, Vector2(90, 60));
    });
    int clicks = 0;
    auto& button = AddButton(surface, "Use", 0, 0, clicks);

    canvas.PointerDown({50, 50});
    EXPECT_EQ(button.state(), SelectionState::Pressed);
    canvas.PointerMove({55, 50});  // under the 10 px threshold: still a press
    EXPECT_TRUE(events.empty());
    canvas.PointerMove({75, 50});                            // now a drag
    EXPECT_EQ(button.state(), SelectionState::Highlighted);  // the press was let go
    canvas.PointerMove({90, 60});
    canvas.PointerUp({90, 60});  // back over the button, but it was a drag

    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "end"}));
    EXPECT_EQ(deltas, (std::vector<Vector2>{{20, 0}, {15, 10}}));
    EXPECT_EQ(button.state(), SelectionState::Normal);

    // A press on the surface alone that never moves is no drag at all.
    canvas.Tap({900, 900});
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(UiPointer, SwitchedOffButtonsNeitherClickNorLetPressesThrough) {
    int back = 0, front = 0;
    AddButton(root(), "Behind", 0, 0, back);
    auto& panel = root().AddChild<Widget>("Panel");
    panel.rectTransform().Stretch();
    auto& button = AddButton(panel, "Front", 0, 0, front);

    button.SetInteractable(false);
    canvas.Tap({50, 50});
    EXPECT_EQ(button.state(), SelectionState::Disabled);
    button.SetInteractable(true);
    panel.AddCanvasGroup().SetInteractable(false);
    canvas.Tap({50, 50});
    EXPECT_EQ(button.state(), SelectionState::Disabled);
    EXPECT_EQ(front, 0);
    EXPECT_EQ(back, 0);  // the disabled button still covers the one behind

    panel.canvasGroup()->SetBlocksRaycasts(false);  // now presses pass through the panel
    canvas.Tap({50, 50});
    EXPECT_EQ(back, 1);

    panel.canvasGroup()->SetBlocksRaycasts(true);
    panel.canvasGroup()->SetInteractable(true);
    panel.SetActive(false);
    canvas.Tap({50, 50});
    EXPECT_EQ(back, 2);
    EXPECT_EQ(front, 0);
}

TEST_F(UiPointer, TwoFingersPressTwoButtonsIndependently) {
    int a = 0, b = 0;
    AddButton(root(), "A", 0, 0, a);
    AddButton(root(), "B", 200, 0, b);
    canvas.PointerDown({50, 50}, 1);
    canvas.PointerDown({250, 50}, 2);
    canvas.PointerUp({250, 50}, 2);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(a, 0);
    canvas.PointerUp({50, 50}, 1);
    EXPECT_EQ(a, 1);
}

TEST_F(UiPointer, HoverAndPressTintTheTargetGraphic) {
    int clicks = 0;
    auto& button = AddButton(root(), "Play", 0, 0, clicks);
    auto& background = button.AddChild<Image>("Background");
    background.rectTransform().Stretch();
    background.SetColor({1, 0.5f, 0.5f, 1});
    button.SetTargetGraphic(&background);
    auto drawn = [&] { return canvas.BuildDrawList().at(0).color; };

    EXPECT_EQ(drawn(), engine::Color(1, 0.5f, 0.5f, 1));
    canvas.PointerMove({50, 50});  // the mouse hovers
    EXPECT_EQ(button.state(), SelectionState::Highlighted);
    canvas.PointerDown({50, 50});
    const engine::Color pressed = button.colors().pressed;
    EXPECT_EQ(drawn(), engine::Color(pressed.r, 0.5f * pressed.g, 0.5f * pressed.b, 1));
    canvas.PointerMove({500, 500});  // pressed but off the button: not shown pressed
    EXPECT_EQ(button.state(), SelectionState::Normal);
    canvas.PointerUp({500, 500});

    canvas.PointerDown({50, 50});
    button.SetActive(false);  // the screen closed while the finger was down
    canvas.PointerUp({50, 50});
    button.SetActive(true);
    canvas.PointerMove({50, 50});
    EXPECT_EQ(button.state(), SelectionState::Highlighted);
    EXPECT_EQ(clicks, 0);

    button.SetInteractable(false);
    EXPECT_EQ(drawn().a, button.colors().disabled.a);
}

}  // namespace
