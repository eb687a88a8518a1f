/*
 * Exercises a controller that turns a pivot about the vertical axis and moves the camera hanging
 * from it up and down. Drags, captured mouse movement, look-at requests and the rope hop signal go
 * in; the pivot's yaw and the camera's world height are read back after some time has run. Drag
 * turns and the hop follow game time while look-ats follow real time, so several tests set the
 * time scale to 0 to tell them apart. Sensitivity, the signal hub and the time scale are shared by
 * the whole process, not owned by the controller.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderers.h"
#include "game/foundation/SignalHub.h"
#include "game/player/CameraController.h"
#include "game/run/UserConfig.h"
#include "tests/support/TestEngine.h"

using namespace game;
using engine::Vector3;

namespace {

// The pivot stands at height 0.1 with the camera 1.5 above it, so the resting view height is 1.6.
// The drag source and the target are assigned before the first step, so the controller has both
// from its first frame.
class CameraControllerTest : public testing_support::EngineTest {
  protected:
    CameraControllerTest() {
        UserConfig::CameraSensitive = 0.2f;
        pivot = Make("pivot");
        pivot->transform().SetPosition({0, 0.1f, 0});
        engine::GameObject* view = Make("camera", &pivot->transform());
        view->transform().SetLocalPosition({0, 1.5f, 0});
        view->AddComponent<engine::Camera>();
        drag = Make("look panel")->AddComponent<DragComponent>();
        camera = view->AddComponent<CameraController>();
        camera->dragComponent = drag;
        camera->SetTarget(&pivot->transform());
        Step(0.016f);
    }
    // The sensitivity is static and would carry over into later tests, so the default is put back.
    ~CameraControllerTest() override { UserConfig::CameraSensitive = UserConfig::kDefaultCameraSensitive; }

    // A whole drag between two frames: begin, one movement, end. The turn it causes plays out over
    // the frames that follow, so callers run some time before reading the yaw, and a drag can be
    // over while its turn is still going.
    void DragBy(float dx, float dy) {
        engine::ui::PointerEventData pointer;
        drag->OnBeginDrag(pointer);
        pointer.delta = {dx, dy};
        drag->OnDrag(pointer);
        drag->OnEndDrag(pointer);
    }
    // Angles come back within a full circle, so a turn to -30 reads as 330.
    float Yaw() const { return pivot->transform().localEulerAngles().y; }
    float ViewHeight() const { return camera->transform().position().y; }

    engine::GameObject* pivot;
    DragComponent* drag;
    CameraController* camera;
};

TEST_F(CameraControllerTest, StartsAsTheInstanceWithItsCamera) {
    EXPECT_EQ(CameraController::Instance(), camera);
    EXPECT_NE(camera->cam(), nullptr);
}

// Works through 100 * 0.2 = 20 degrees, then 20 - 250 * 0.2 = -30, read as 330. The 40 pixels of
// vertical movement in the last drag must leave the pitch at 0.
TEST_F(CameraControllerTest, AHorizontalDragTurnsByTheSensitivityAndAVerticalOneDoesNothing) {
    DragBy(0, 300);
    Run(0.3f);
    EXPECT_NEAR(Yaw(), 0, 1e-3);

    DragBy(100, 0);
    Run(0.3f);
    EXPECT_NEAR(Yaw(), 20, 1e-2) << "0.2 degrees per pixel";
    DragBy(-250, 40);
    Run(0.3f);
    EXPECT_NEAR(Yaw(), 330, 1e-2) << "the turn goes on through zero";
    EXPECT_NEAR(pivot->transform().localEulerAngles().x, 0, 1e-3) << "the view never pitches";
}

// A drag made during the pause is kept, not dropped: its 20 degrees are played once the time scale
// is back at 1.
TEST_F(CameraControllerTest, DragTurnsStandStillWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0);
    DragBy(100, 0);
    Run(0.5f);
    EXPECT_NEAR(Yaw(), 0, 1e-3);
    engine::Time::SetTimeScale(1);
    Run(0.3f);
    EXPECT_NEAR(Yaw(), 20, 1e-2);
}

// The first point lies towards +x, a yaw of 90, and is still being turned to after 0.25 seconds.
// The second request replaces it and ends at 180, the yaw of -z.
TEST_F(CameraControllerTest, LookAtRunsOnRealTimeAndTheLastOneWins) {
    engine::Time::SetTimeScale(0);
    camera->DoLookAt({10, 7, 0});  // height is ignored
    Run(0.25f);
    const float halfway = Yaw();
    EXPECT_GT(halfway, 1);
    EXPECT_LT(halfway, 89);
    camera->DoLookAt({0, 0, -10});
    Run(0.6f);
    EXPECT_NEAR(Yaw(), 180, 0.05) << "completed at time scale 0, facing the later point";
    EXPECT_NEAR(pivot->transform().eulerAngles().x, 0, 1e-3);
}

// The dragged yaw is kept apart from the look-at's, so the last drag gives 20 + 10 = 30 and not
// 270 + 10 = 280.
TEST_F(CameraControllerTest, AfterALookAtTheNextDragSnapsBackToTheDraggedYaw) {
    DragBy(100, 0);
    Run(0.3f);
    camera->DoLookAt({-10, 0, 0});
    Run(0.6f);
    EXPECT_NEAR(Yaw(), 270, 0.05);
    DragBy(50, 0);
    Run(0.3f);
    EXPECT_NEAR(Yaw(), 30, 1e-2) << "20 dragged before plus 10 now; the look-at is forgotten";
}

// The whole hop takes one second, up in the first half and down in the second. It returns to the
// height it started from, not to a fixed resting height, which is why the hop begun midway ends
// midway.
TEST_F(CameraControllerTest, TheRopeHopRisesToTheJumpHeightAndComesBack) {
    const float y0 = ViewHeight();  // 1.6
    SignalHub::OnPlaytimeJump.Invoke();
    Run(0.5f);
    EXPECT_NEAR(ViewHeight(), camera->jumpHeight, 1e-3) << "an absolute height, reached at half the jump";
    Run(0.5f);
    EXPECT_NEAR(ViewHeight(), y0, 1e-3);

    engine::Time::SetTimeScale(0);
    SignalHub::OnPlaytimeJump.Invoke();
    Run(0.5f);
    EXPECT_NEAR(ViewHeight(), y0, 1e-3) << "the hop runs on game time";
    engine::Time::SetTimeScale(1);
    Run(0.25f);
    const float midway = ViewHeight();
    EXPECT_GT(midway, y0 + 0.05f);
    SignalHub::OnPlaytimeJump.Invoke();  // a second hop starts from where the first one is
    Run(1.0f);
    EXPECT_NEAR(ViewHeight(), midway, 1e-3);
}

}  // namespace

// The principal's catch stops the game and turns the view to him: a drag that
// was turning the view, or one the player starts during the catch, must not
// turn it back once the game runs again.
TEST_F(CameraControllerTest, ALookAtWhileFrozenHoldsAgainstDragsRunningOrStarted) {
    // Both orders are tried: a 40 degree turn already under way when the game freezes, and drags
    // made after the look-at has begun. Each round starts by resetting the pivot's rotation and
    // letting game time run, so the first cannot lend its yaw to the second.
    for (bool dragStartsFrozen : {false, true}) {
        SCOPED_TRACE(dragStartsFrozen ? "drag started while frozen" : "drag running when the game froze");
        pivot->transform().SetLocalRotation(engine::Quaternion::identity());
        engine::Time::SetTimeScale(1);
        Run(0.3f);
        if (!dragStartsFrozen) {
            DragBy(200, 0);
            Step(0.03f);  // part way through the turn
        }
        engine::Time::SetTimeScale(0);
        camera->DoLookAt({0, 0, -10});
        if (dragStartsFrozen) DragBy(200, 0);
        Run(0.3f);
        if (dragStartsFrozen) DragBy(-150, 0);
        Run(0.4f);
        EXPECT_NEAR(Yaw(), 180, 0.05) << "the look-at completes while frozen";
        engine::Time::SetTimeScale(1);
        // A drag turn left over from before or during the freeze would move again here, as an
        // ordinary paused drag does, so the yaw is read once more after game time has run.
        Run(0.5f);
        EXPECT_NEAR(Yaw(), 180, 0.05) << "and holds once the game runs again";
    }
}

// The sensitivity is changed after the controller's first frame, so the expected 30 degrees also
// show that it is read at the time of the turn. The movement has to count for a single frame: 100
// * 0.3 = 30, and counting it twice would give 60.
TEST_F(CameraControllerTest, TheCapturedMouseTurnsTheViewAtTheCameraSpeed) {
    UserConfig::CameraSensitive = 0.3f;
    engine::InputState& input = engine::Engine::Instance().input();
    input.NewFrame();
    input.Look({100, 40});
    Step(0.016f);
    input.NewFrame();
    Run(0.3f);
    EXPECT_NEAR(Yaw(), 30, 1e-2) << "0.3 degrees per pixel of mouse movement, sideways only";
}
