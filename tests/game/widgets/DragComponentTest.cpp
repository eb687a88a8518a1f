/*
 * Feeds DragComponent from its two sources and checks what it announces to a probe. Drags arrive
 * as pointer events from a canvas panel bound with BindSurface, while pinches and the wheel are
 * read from the engine's input state when a frame is stepped. Input therefore has to be prepared
 * with NewFrame and the touch calls before each Step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/widgets/DragComponent.h"
#include "tests/support/TestEngine.h"

using namespace game;
using engine::Vector2;

namespace {

// Records what the drag surface announces.
class DragProbe : public engine::Component {
  public:
    std::vector<Vector2> started, deltas, dropped;
    std::vector<float> pinches;
    void Started(Vector2 p) { started.push_back(p); }
    void Delta(Vector2 d) { deltas.push_back(d); }
    void Dropped(Vector2 p) { dropped.push_back(p); }
    void Pinch(float amount) { pinches.push_back(amount); }
};

class DragComponentTest : public testing_support::EngineTest {
  protected:
    DragComponentTest() {
        // Drag and probe share one object, so destroying it ends both, and neither pointer may be
        // used after that.
        engine::GameObject* go = Make("look panel");
        drag = go->AddComponent<DragComponent>();
        probe = go->AddComponent<DragProbe>();
        drag->onDragStarted.AddListener(probe, &DragProbe::Started);
        drag->onDelta.AddListener(probe, &DragProbe::Delta);
        drag->onDropped.AddListener(probe, &DragProbe::Dropped);
        drag->onPinch.AddListener(probe, &DragProbe::Pinch);
    }
    engine::InputState& input() { return eng().input(); }
    DragComponent* drag;
    DragProbe* probe;
};

TEST_F(DragComponentTest, AFullScreenPanelDeliversDragStartDeltasAndDrop) {
    engine::ui::Canvas canvas({1920, 1080});
    auto& panel = canvas.root().AddChild<engine::ui::Widget>("look");
    // The panel must cover the canvas and be a raycast target, or the presses at 500, 500 would
    // not reach it.
    panel.rectTransform().Stretch();
    panel.SetRaycastTarget(true);
    drag->BindSurface(panel);

    canvas.PointerDown({500, 500});
    canvas.PointerMove({530, 500});  // past the drag threshold: the drag begins
    EXPECT_TRUE(drag->isDragging());
    canvas.PointerMove({600, 540});
    canvas.PointerUp({600, 540});
    EXPECT_FALSE(drag->isDragging());

    ASSERT_EQ(probe->started.size(), 1u);
    EXPECT_EQ(drag->startPoint(), probe->started[0]);
    // The sum runs from the press at 500, 500 to 600, 540, so the 30 pixels spent on passing the
    // threshold must be delivered too.
    Vector2 moved;
    for (Vector2 d : probe->deltas) moved += d;
    EXPECT_EQ(moved, Vector2(100, 40)) << "the deltas add up to the whole movement";
    EXPECT_EQ(probe->dropped, (std::vector<Vector2>{{600, 540}}));
}

TEST_F(DragComponentTest, MovementOutsideADragIsDroppedAndADestroyedDragLeavesThePanelAlone) {
    engine::ui::PointerEventData pointer;
    pointer.delta = {50, 0};
    // Called directly, with no drag begun: the delta of 50 must not be passed on.
    drag->OnDrag(pointer);
    EXPECT_TRUE(probe->deltas.empty());

    engine::ui::Canvas canvas({1920, 1080});
    auto& panel = canvas.root().AddChild<engine::ui::Widget>("look");
    panel.rectTransform().Stretch();
    panel.SetRaycastTarget(true);
    drag->BindSurface(panel);
    engine::Destroy(&drag->gameObject());
    Step(0.016f);
    EXPECT_EQ(panel.pointerListeners().onDrag.listenerCount(), 0u);
    // The panel outlives the component, so a full press, move and release must pass without
    // reaching the destroyed listener.
    canvas.PointerDown({500, 500});
    canvas.PointerMove({600, 500});
    canvas.PointerUp({600, 500});
}

TEST_F(DragComponentTest, TwoFingersPinchAndTheWheelScrolls) {
    input().NewFrame();
    input().TouchDown(0, {100, 100});
    input().TouchDown(1, {300, 100});
    // The second NewFrame turns the touch-down points into the previous positions, so the moves
    // below count as this frame's movement.
    input().NewFrame();
    input().TouchMove(0, {150, 100});
    input().TouchMove(1, {250, 100});
    Step(0.016f);
    ASSERT_EQ(probe->pinches.size(), 1u);
    EXPECT_FLOAT_EQ(probe->pinches[0], 100) << "fingers closed from 200 to 100 pixels apart";

    input().NewFrame();
    // Finger 1 stays at 250 while finger 0 goes back from 150 to 100: the gap grows from 100 to
    // 150, and old minus new gives -50.
    input().TouchMove(0, {100, 100});
    Step(0.016f);
    ASSERT_EQ(probe->pinches.size(), 2u);
    EXPECT_FLOAT_EQ(probe->pinches[1], -50) << "spreading is negative";

    probe->pinches.clear();
    input().NewFrame();
    // Fingers 0 and 1 are still down, so this makes three.
    input().TouchDown(2, {500, 500});
    Step(0.016f);
    input().ReleaseAll();
    input().NewFrame();
    input().TouchDown(0, {100, 100});
    Step(0.016f);
    EXPECT_TRUE(probe->pinches.empty()) << "three fingers or one: no pinch";

    input().NewFrame();
    // The wheel uses the same event as the pinch, and its amount arrives unchanged.
    input().Scroll(-3);
    Step(0.016f);
    EXPECT_EQ(probe->pinches, (std::vector<float>{-3}));
}

}  // namespace
