#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/FigurePose.h"
#include "engine/animation/GaitDriver.h"
#include "engine/math/Mathf.h"
#include "game/cast/CatchCloseUp.h"
#include "game/foundation/SignalHub.h"
#include "game/scenes/figures/CharacterFigures.h"
#include "tests/game/player/PlayerTestWorld.h"

namespace {

using engine::Vector3;

class CatchCloseUpTest : public testing_support::PlayerWorldTest {
  protected:
    engine::GameObject* Teacher(Vector3 at) {
        engine::GameObject* go = Make("Gorvo");
        go->transform().SetPosition(at);
        figure = game::CharacterFigures::Attach(*go, game::CharacterName::Gorvo);
        closeUp = go->AddComponent<game::CatchCloseUp>();
        closeUp->figure = figure;
        return go;
    }
    // A point of the posed head, in the world.
    Vector3 HeadPoint(Vector3 inHead) const {
        const engine::FigureModel& m = *figure->model;
        return figure->transform().TransformPoint(
            engine::PosedHeadPoint(m, engine::FigurePose::Of(m, figure->animator.Get()), inHead));
    }
    // Degrees between where the view looks and `point`.
    float OffView(Vector3 point) const {
        const engine::Transform& eye = player.camera->cam()->transform();
        const Vector3 to = (point - eye.position()).Normalized();
        return std::acos(std::clamp(Vector3::Dot(to, eye.forward()), -1.f, 1.f)) * engine::Mathf::Rad2Deg;
    }
    testing_support::PlayerRig player;
    engine::FigureRenderer* figure = nullptr;
    game::CatchCloseUp* closeUp = nullptr;
};

TEST_F(CatchCloseUpTest, ACaughtPlayerSeesTheWholeFaceOfTheTeacherUpClose) {
    player = MakePlayer({0, 0, 0});
    engine::GameObject* teacher = Teacher({1.4f, 0, 0.6f});  // off to the side, within reach
    Step(0.016f, 3);
    game::SignalHub::OnLose.Invoke();
    // The lunge and the turn run on real time, as the lost run stands still.
    engine::Time::SetTimeScale(0);
    Run(1.f);

    ASSERT_TRUE(closeUp->holding());
    const Vector3 eye = player.camera->cam()->transform().position();
    const Vector3 face = HeadPoint(figure->model->face);
    EXPECT_NEAR(Vector3::Distance(eye, face), game::CatchCloseUp::kFaceDistance, 0.15f);
    EXPECT_LT(OffView(face), 8.f);
    // The crown and the chin are inside the view too (half the height of the view is 35 degrees).
    const float head = 0.36f;
    EXPECT_LT(OffView(HeadPoint(figure->model->face + Vector3{0, head * 0.5f, 0})), 30.f);
    EXPECT_LT(OffView(HeadPoint(figure->model->face - Vector3{0, head * 0.5f, 0})), 30.f);
    EXPECT_FALSE(teacher->GetComponent<engine::GaitDriver>()->enabled());

    engine::Time::SetTimeScale(1);
    game::SignalHub::OnPlayerRevive.Invoke();
    EXPECT_FALSE(closeUp->holding());
    EXPECT_TRUE(teacher->GetComponent<engine::GaitDriver>()->enabled());
}

TEST_F(CatchCloseUpTest, ALossFarFromTheTeacherLeavesHimWhereHeIs) {
    player = MakePlayer({0, 0, 0});
    engine::GameObject* teacher = Teacher({20, 0, 0});
    Step(0.016f, 3);
    game::SignalHub::OnLose.Invoke();
    Run(0.5f);
    EXPECT_FALSE(closeUp->holding());
    EXPECT_TRUE(testing_support::Near(teacher->transform().position(), {20, 0, 0}));
}

}  // namespace
