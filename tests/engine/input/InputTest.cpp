#include <gtest/gtest.h>

#include "engine/input/Input.h"

using namespace engine;

TEST(Input, TouchDeltasArePerFrameAndEndedTouchesLeaveNextFrame) {
    InputState in;
    in.NewFrame();
    in.TouchDown(0, {100, 100});
    EXPECT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    in.NewFrame();
    in.TouchMove(0, {110, 100});
    in.TouchMove(0, {115, 90});
    EXPECT_EQ(in.GetTouch(0).deltaPosition, Vector2(15, -10));
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    in.NewFrame();
    EXPECT_EQ(in.GetTouch(0).deltaPosition, Vector2::zero());
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    in.TouchUp(0, {115, 90});
    EXPECT_EQ(in.touchCount(), 1) << "an ended touch is still seen in its last frame";
    in.NewFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

// Fingers are found by their id however many are down, and one lifted and
// put down again in the same frame is a new touch beside its ended one.
TEST(Input, EachFingerMovesItsOwnTouchAcrossFramesAndReuse) {
    InputState in;
    in.NewFrame();
    for (int f = 0; f < 5; ++f) in.TouchDown(f * 7, {float(f), 0});
    in.TouchUp(7, {1, 0});
    in.TouchDown(7, {50, 50});
    ASSERT_EQ(in.touchCount(), 6);
    EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_EQ(in.GetTouch(5).phase, TouchPhase::Began);
    in.NewFrame();  // the ended touch leaves; the others shift down
    ASSERT_EQ(in.touchCount(), 5);
    in.TouchMove(28, {3, 9});
    in.TouchMove(7, {52, 50});
    in.TouchUp(0, {0, 1});
    for (int i = 0; i < in.touchCount(); ++i) {
        const Touch& t = in.GetTouch(i);
        const Vector2 moved = t.fingerId == 28  ? Vector2(-1, 9)
                              : t.fingerId == 7 ? Vector2(2, 0)
                              : t.fingerId == 0 ? Vector2(0, 1)
                                                : Vector2::zero();
        EXPECT_EQ(t.deltaPosition, moved) << t.fingerId;
    }
    in.ReleaseAll();
    in.TouchMove(28, {9, 9});  // a released finger is no longer down
    in.NewFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(Input, RawAxesFromKeysAndWheelPerFrame) {
    InputState in;
    in.NewFrame();
    in.SetKey(Key::W, true);
    in.SetKey(Key::Left, true);
    in.SetKey(Key::D, true);
    in.Scroll(2);
    EXPECT_EQ(in.GetAxisRaw("Vertical"), 1);
    EXPECT_EQ(in.GetAxisRaw("Horizontal"), 0) << "left and right cancel";
    EXPECT_EQ(in.GetAxisRaw("Jump"), 0);
    EXPECT_EQ(in.mouseScrollDelta(), 2);
    EXPECT_TRUE(in.GetKeyDown(Key::W));
    in.NewFrame();
    EXPECT_EQ(in.mouseScrollDelta(), 0);
    EXPECT_TRUE(in.GetKey(Key::W));
    EXPECT_FALSE(in.GetKeyDown(Key::W));
    in.SetKey(Key::W, true);
    EXPECT_FALSE(in.GetKeyDown(Key::W)) << "a key held down again is no new press";

    // A tap pressed and let go between two frames is still this frame's press.
    in.NewFrame();
    in.SetKey(Key::Escape, true);
    in.SetKey(Key::Escape, false);
    EXPECT_TRUE(in.GetKeyDown(Key::Escape));
    EXPECT_FALSE(in.GetKey(Key::Escape));
    in.NewFrame();
    EXPECT_FALSE(in.GetKeyDown(Key::Escape));
}
