// The head teacher and the principal in the real school, with the real
// player's body and controller: a wrong answer ends with the teacher at the
// player, and running in front of the principal ends in his office.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/ports/IPlayerHud.h"
#include "tests/game/player/PlayerTestWorld.h"
#include "tests/integration/AiSchoolScene.h"
#include "tests/support/TestEngine.h"

using namespace game;
using engine::Vector3;

namespace {

class ChaserSchoolTest : public testing_support::EngineTest {
  protected:
    ~ChaserSchoolTest() override { engine::Time::SetTimeScale(1); }

    void Build(const std::string& playerNode, float yaw) {
        hud = Make("hud")->AddComponent<testing_support::FakePlayerHud>();
        ASSERT_TRUE(scene.Build(eng(), playerNode, yaw));
        scene.player.controller->hud.Set(hud);
        Step(1.f / 60.f);
    }
    Vector3 PlayerAt() const { return scene.player.body->transform().position(); }
    void Press(bool down, bool running) {
        hud->running = running;
        eng().input().SetKey(engine::Key::W, down);
    }

    ai_school::AiSchoolScene scene;
    testing_support::FakePlayerHud* hud = nullptr;
};

TEST_F(ChaserSchoolTest, AfterOneWrongAnswerTheTeacherReachesAPlayerStandingInAHallwayAndTheRunIsLost) {
    // Round the corner from the teacher's home, 34 units along the hallways.
    Build("n079", 0);
    const Vector3 home = scene.gorvo->Position();
    Run(4.f);
    EXPECT_EQ(scene.gorvo->Position(), home) << "no wrong answer yet";

    GameplayCore::DoWrong();
    ASSERT_TRUE(RunUntil(90.f, [] { return GameplayCore::IsLose(); }));
    EXPECT_LT(Vector3::Distance(scene.gorvo->Position(), PlayerAt()), 2.f);
}

TEST_F(ChaserSchoolTest, RunningInFrontOfThePrincipalEndsInHisOfficeInDetentionWithEveryDoorShut) {
    // Ten units down the hallway from him, running his way.
    Build("n080", 90);
    Press(true, true);
    ASSERT_TRUE(RunUntil(1.f, [&] { return scene.principal->IsChasing(); }));
    EXPECT_EQ(scene.principal->Clip(), scene.principal->noRunning);
    Press(false, false);
    ASSERT_TRUE(RunUntil(10.f, [] { return engine::Time::timeScale() == 0; }));
    ASSERT_TRUE(RunUntil(3.f, [] { return GameplayCore::IsInDetentionTime(); }));

    const Vector3 office = scene.school.office->position();
    EXPECT_LT(Vector3::Distance(PlayerAt(), {office.x, 0.1f, office.z}), 0.01f);
    EXPECT_EQ(GameplayCore::LeftDetentionTime(), 15);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);

    // The player walks for the office door (it faces -z there) all through
    // the detention: nothing opens, not for the player nor for anyone else.
    for (Door* door : scene.doors) EXPECT_FALSE(door->TryOpenDoor(scene.player.body));
    std::vector<bool> open;
    for (Door* door : scene.doors) open.push_back(door->IsOpening());
    Press(true, false);
    while (GameplayCore::IsInDetentionTime()) {
        Step(1.f / 60.f);
        for (size_t i = 0; i < scene.doors.size(); ++i) {
            ASSERT_FALSE(scene.doors[i]->IsOpening() && !open[i])
                << scene.doors[i]->gameObject().name() << " opened";
            open[i] = scene.doors[i]->IsOpening();
        }
        ASSERT_GT(PlayerAt().z, scene.officeDoor->transform().position().z)
            << "out of the office during detention";
    }

    // Once it is over the office door opens for the player walking into it.
    ASSERT_TRUE(RunUntil(2.f, [&] { return scene.officeDoor->IsOpening(); }));
    EXPECT_TRUE(scene.officeDoor->lastOpenBy.Get() == scene.player.body);
    EXPECT_TRUE(RunUntil(3.f, [&] { return PlayerAt().z < scene.officeDoor->transform().position().z; }));
}

}  // namespace
