/*
 * Drives an InputState directly, with no engine around it. NewFrame marks the frame borders: it
 * clears what belongs to one frame, such as touch movement, wheel and fresh presses, while held
 * keys and resting touches carry on.
 */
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
    // The two moves add up from where the frame began: x goes 100, 110, 115 and y goes 100, 100,
    // 90, which gives (15, -10).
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

TEST(Input, RawAxesFromKeysAndWheelPerFrame) {
    InputState in;
    in.NewFrame();
    in.SetKey(Key::W, true);
    in.SetKey(Key::Left, true);
    in.SetKey(Key::D, true);
    in.Scroll(2);
    EXPECT_EQ(in.GetAxisRaw("Vertical"), 1);
    // Left counts as -1 and D as +1, so arrows and letters feed the same axis.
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
    // The press is remembered apart from the held state, so the release in the same frame does not
    // erase it.
    EXPECT_TRUE(in.GetKeyDown(Key::Escape));
    EXPECT_FALSE(in.GetKey(Key::Escape));
    in.NewFrame();
    EXPECT_FALSE(in.GetKeyDown(Key::Escape));
}
