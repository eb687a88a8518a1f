// The autoplay bot knows the head teacher only as a player would: standing
// behind a wall in the real game scene, silent, he is nothing to it, however
// near; it takes him in once his ruler is heard or once he steps into view,
// and only then do its routes and its getting away reckon with him.
#include <gtest/gtest.h>

#include <optional>

#include "app/headless/BotAwareness.h"
#include "app/headless/BotEvasion.h"
#include "app/headless/BotRoute.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/cast/Gorvo.h"
#include "game/player/CameraController.h"
#include "game/run/GameplayCore.h"
#include "game/run/GlobalData.h"
#include "game/run/PatrolNode.h"
#include "tests/integration/GameSceneFixture.h"

using engine::Vector3;

namespace {

class BotAwarenessTest : public testing_support::GameSceneTest {
  protected:
    static constexpr float kChest = 1;

    Vector3 Eye() const { return game::CameraController::Instance()->cam()->transform().position(); }
    bool WallBetween(Vector3 point) const {
        return engine::Physics::Linecast(Eye(), point + Vector3(0, kChest, 0),
                                         game::GlobalData::Instance()->blockSightLayer);
    }
    // A patrol node 6 to 25 units off with a wall between it and the eyes,
    // or one in the open, as asked.
    std::optional<Vector3> Spot(bool behindAWall) const {
        for (const auto& ref : game::GameplayCore::Instance()->patrolNodes) {
            const Vector3 at = ref->Position();
            const float distance = app::BotRoute::FlatDistance(at, Feet());
            if (distance > 6 && distance < 25 && WallBetween(at) == behindAWall) return at;
        }
        return std::nullopt;
    }
    void Take(app::BotAwareness& awareness, int frames) {
        for (int i = 0; i < frames; ++i) {
            Step(1.f / 60);
            awareness.Update(engine::Time::time());
        }
    }
};

}  // namespace

TEST_F(BotAwarenessTest, TheTeacherBehindAWallCountsForNothingUntilHeIsHeardOrSeen) {
    game::Gorvo* teacher = game::Gorvo::Instance();
    ASSERT_NE(teacher, nullptr);
    Run(3.f);  // past his greeting
    // He hunts but stands (no steps per beat), and his ruler makes no sound yet.
    teacher->stepEachMove = 0;
    teacher->audioSource->SetVolume(0);
    game::GameplayCore::DoWrong();

    const std::optional<Vector3> hidden = Spot(true);
    ASSERT_TRUE(hidden) << "a spot behind a wall near the player";
    teacher->transform().SetPosition(*hidden);
    Face(*hidden);  // he would be on screen but for the wall
    app::BotAwareness awareness(*content_);
    const app::BotEvasion evasion(awareness);
    // A walk up to him, with waypoints a unit apart as the bot's routes have.
    std::vector<Vector3> pastHim;
    for (float t = 0; t <= 1; t += 1 / app::BotRoute::FlatDistance(Feet(), *hidden))
        pastHim.push_back(Feet() + (*hidden - Feet()) * t);
    Take(awareness, 180);  // a beat and more of silence
    const float now = engine::Time::time();
    EXPECT_FALSE(awareness.teacher()) << "known through a wall";
    EXPECT_FALSE(evasion.InDanger(Feet(), now));
    EXPECT_FLOAT_EQ(evasion.RouteCost(pastHim, now), app::BotRoute::Length(pastHim));

    // Turned so he stands square to the right: his ruler, once heard, says
    // where he is without a front or a back to choose between.
    Face(Feet() + Vector3::Cross(*hidden - Feet(), Vector3::up()));
    teacher->audioSource->SetVolume(1);
    teacher->audioSource->PlayOneShot(teacher->slapClip);
    Take(awareness, 3);
    ASSERT_TRUE(awareness.teacher()) << "his ruler is heard";
    EXPECT_EQ(awareness.teacher()->cue, app::BotAwareness::Cue::Heard);
    EXPECT_LT(app::BotRoute::FlatDistance(awareness.teacher()->position, *hidden), 2.f);
    EXPECT_FALSE(awareness.SeesTeacher());
    EXPECT_TRUE(evasion.InDanger(Feet(), engine::Time::time()));
    EXPECT_GT(evasion.RouteCost(pastHim, engine::Time::time()), app::BotRoute::Length(pastHim) + 10);

    // A fresh pair of eyes: silent again, he steps out where nothing stands
    // between him and the player, and is seen as soon as he is on screen.
    teacher->audioSource->Stop();
    teacher->audioSource->SetVolume(0);
    const std::optional<Vector3> open = Spot(false);
    ASSERT_TRUE(open) << "a spot in the open near the player";
    teacher->transform().SetPosition(*open);
    Face(Feet() - (*open - Feet()));  // turned away from him
    app::BotAwareness eyes(*content_);
    Take(eyes, 30);
    EXPECT_FALSE(eyes.teacher()) << "behind the player's back";
    Face(*open);
    Take(eyes, 2);
    ASSERT_TRUE(eyes.SeesTeacher());
    EXPECT_EQ(eyes.teacher()->cue, app::BotAwareness::Cue::Seen);
    EXPECT_LT(app::BotRoute::FlatDistance(eyes.teacher()->position, *open), 0.1f);
}
