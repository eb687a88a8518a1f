/*
 * Drives the on-screen controls with simulated fingers and checks the stick, the look panel, the
 * run toggle, the layout and the wiring to the player. Presses enter through the canvases with a
 * pointer id, so they are routed to whichever control lies under the finger, just as real ones
 * are. That makes the tests sensitive to positions and overlaps as well as to each control's own
 * logic. Layout figures refer to a screen 1080 units high and are scaled for others.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/player/PlayerController.h"
#include "tests/game/hud/HudFixture.h"

using namespace game;
using engine::Vector2;
using testing_support::HudTest;

namespace {

class HudControlsTest : public HudTest {
  protected:
    OnScreenJoystick& Stick() { return *Find<OnScreenJoystick>(HudPaths::kJoystick); }
    // Counts the drags that reach the look panel.
    int LookDrags() {
        // Subscribes on the first call only, so that call must come before the gestures to be
        // counted. This is why tests call it once at the start and ignore the result.
        if (!lookListener_)
            lookListener_ =
                Find(HudPaths::kLookPanel)
                    ->pointerListeners()
                    .onDrag.AddListener([this](const engine::ui::PointerEventData&) { ++lookDrags_; });
        return lookDrags_;
    }

  private:
    // Zero means not subscribed yet.
    engine::ui::ListenerId lookListener_ = 0;
    int lookDrags_ = 0;
};

}  // namespace

TEST_F(HudControlsTest, TheStickFollowsItsFingerWithinItsCircleAndRecentresOnRelease) {
    LookDrags();
    const engine::ui::Rect rect = Stick().ScreenRect();
    const Vector2 centre = rect.center();
    // The stick's travel is half its width, so offsets below are given as parts of the radius.
    const float radius = rect.width / 2;
    auto& screens = eng().canvases();

    screens.PointerDown(centre + Vector2{radius / 2, 0}, 3);
    EXPECT_NEAR(Stick().Horizontal(), 0.5f, 1e-4f) << "a half push walks at half speed";
    EXPECT_NEAR(Stick().Vertical(), 0, 1e-4f);
    // Three radii up is well outside the circle; the value is held at 1 and the finger keeps
    // control of the stick.
    screens.PointerMove(centre + Vector2{0, radius * 3}, 3);  // far above the stick
    EXPECT_NEAR(Stick().Horizontal(), 0, 1e-4f);
    EXPECT_NEAR(Stick().Vertical(), 1, 1e-4f);
    // This offset is about 1.41 radii long. Limiting each axis separately would let the player
    // walk that much faster on a diagonal.
    screens.PointerMove(centre + Vector2{-radius, -radius}, 3);
    EXPECT_NEAR(Stick().value().Magnitude(), 1, 1e-4f) << "a diagonal is no longer than a straight push";

    // Pointer 4 lands in the centre, which would zero the stick if it were accepted. Its release
    // must not recentre the stick either, since pointer 3 is still down.
    screens.PointerDown(centre, 4);  // a second finger does not take it over
    screens.PointerUp(centre, 4);
    EXPECT_NEAR(Stick().value().Magnitude(), 1, 1e-4f);

    screens.PointerUp(centre + Vector2{-radius, -radius}, 3);
    EXPECT_EQ(Stick().value(), Vector2{});
    EXPECT_EQ(LookDrags(), 0) << "pushing the stick never turns the view";
}

TEST_F(HudControlsTest, DragsOffTheControlsTurnTheViewAndTheRunToggleFlips) {
    LookDrags();
    auto& screens = eng().canvases();
    const Vector2 open{960, 600};  // between the corners: nothing but the look panel
    screens.PointerDown(open, 0);
    screens.PointerMove(open + Vector2{40, 0}, 0);
    screens.PointerMove(open + Vector2{80, 0}, 0);
    screens.PointerUp(open + Vector2{80, 0}, 0);
    // One drag for each of the two moves; pressing and releasing are not drags.
    EXPECT_EQ(LookDrags(), 2);

    EXPECT_FALSE(hud->IsRunning());
    Tap(HudPaths::kRun);
    EXPECT_TRUE(hud->IsRunning());
    Tap(HudPaths::kRun);
    EXPECT_FALSE(hud->IsRunning());
}

TEST_F(HudControlsTest, ControlsHoldToTheirEdgesOnAWidePhoneAndNeverOverlap) {
    // The reference size, a wider phone of the same height and a smaller screen. On the last, the
    // scale is 750 / 1080, about 0.69, so a margin of 60 becomes about 42 pixels.
    for (Vector2 screen : {Vector2{1920, 1080}, Vector2{2340, 1080}, Vector2{1334, 750}}) {
        eng().canvases().SetScreenSize(screen);
        // Rectangles come from the last layout, so it is recomputed after each change of size and
        // before any is read.
        hud->canvas().UpdateLayout();
        const float scale = screen.y / 1080;
        const auto rect = [&](const char* path) { return Find(path)->ScreenRect(); };
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);

        EXPECT_NEAR(rect(HudPaths::kInteract).x + rect(HudPaths::kInteract).width, screen.x - 60 * scale,
                    0.5f);
        EXPECT_NEAR(rect(HudPaths::kPause).x + rect(HudPaths::kPause).width, screen.x - 40 * scale, 0.5f);
        EXPECT_NEAR(rect(HudPaths::kSlots).center().x, screen.x / 2, 0.5f);
        EXPECT_NEAR(rect(HudPaths::kJoystick).center().x, 250 * scale, 0.5f);
        EXPECT_NEAR(rect(HudPaths::kNotice).center().x, screen.x / 2, 0.5f);

        const std::vector<const char*> controls = {
            HudPaths::kJoystick,        HudPaths::kSlots, HudPaths::kRun,    HudPaths::kInteract,
            HudPaths::kItemDescription, HudPaths::kPause, "NotebookCounter", "Stamina"};
        // Starting j after i compares each pair once and no control with itself.
        for (size_t i = 0; i < controls.size(); ++i)
            for (size_t j = i + 1; j < controls.size(); ++j) {
                const engine::ui::Rect a = rect(controls[i]), b = rect(controls[j]);
                // Two rectangles are apart if one ends before the other begins on at least one
                // axis. Touching edges count as apart.
                const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                                   b.y + b.height <= a.y;
                EXPECT_TRUE(apart) << controls[i] << " overlaps " << controls[j];
            }
    }
}

TEST_F(HudControlsTest, ThePlayerGetsTheStickTheStaminaBarTheLookPanelAndTheRunToggle) {
    auto* controller = Make("Player")->AddComponent<PlayerController>();
    auto* drag = Make("Look drag")->AddComponent<DragComponent>();
    hud->ConnectPlayer(*controller, *drag);
    Step(0.016f);
    EXPECT_EQ(controller->joystick.Get(), Find<OnScreenJoystick>(HudPaths::kJoystick));
    EXPECT_EQ(controller->statminaBar.Get(), Find(HudPaths::kStaminaBar));
    EXPECT_EQ(controller->txtStamina.Get(), Find(HudPaths::kStaminaText));
    ASSERT_EQ(controller->hud.Get(), hud);
    EXPECT_EQ(hud->screenFade().loadFX.Get(), Find(HudPaths::kLoadFX))
        << "the principal's catch fades the screen";

    std::vector<Vector2> turns;
    struct Turns : engine::Component {
        std::vector<Vector2>* out = nullptr;
        void Turned(Vector2 delta) { out->push_back(delta); }
    };
    auto* listener = Make("Camera")->AddComponent<Turns>();
    // The listener writes through this pointer, so it has to be set before the first drag arrives.
    listener->out = &turns;
    drag->onDelta.AddListener(listener, &Turns::Turned);
    auto& screens = eng().canvases();
    screens.PointerDown({960, 600}, 0);
    // One move gives one delta, hence the single entry expected.
    screens.PointerMove({1010, 600}, 0);
    screens.PointerUp({1010, 600}, 0);
    EXPECT_EQ(turns.size(), 1u) << "a drag on the open screen turns the view";

    Tap(HudPaths::kRun);
    EXPECT_TRUE(controller->hud->IsRunning());

    // The player outlives the HUD here. Its references must then read as null instead of pointing
    // at widgets that are gone, and the step lets the destruction take effect.
    engine::Destroy(&hud->gameObject());
    Step(0.016f);
    EXPECT_EQ(controller->joystick.Get(), nullptr) << "the stick went with the HUD";
    EXPECT_EQ(controller->hud.Get(), nullptr);
}
