#include <gtest/gtest.h>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/PathFinder.h"
#include "engine/physics/BoxCollider.h"
#include "game/cast/Gorvo.h"
#include "game/foundation/SignalHub.h"
#include "game/scenes/SchoolMachineBuilder.h"
#include "game/world/AlarmClock.h"
#include "tests/game/cast/NpcPatrolTestBed.h"
#include "tests/game/support/RunFakes.h"

using namespace game;
using engine::Vector3;

namespace {

constexpr int kWallLayer = 8;

class FakeAlarm : public engine::Component, public IRingingAlarm {
  public:
    engine::GameObject* RingingAlarm() const override { return ringing.Get(); }
    void ClearRingingAlarm() override {
        ringing.Reset();
        ++cleared;
    }
    engine::Ref<engine::GameObject> ringing;
    int cleared = 0;
};

// The walkers' hallway with a closet round kHidden (x 32..36) where the player
// hides from everywhere; it stands in the line of sight but not on the
// navigation mesh, which is all these tests need.
class GorvoTest : public testing_support::WalkerTestBed {
  protected:
    GorvoTest() {
        testing_support::MakeGlobalData()->npcVisionObstacleLayer = 1 << kWallLayer;
        engine::GameObject* closet = Make("closet");
        closet->SetLayer(kWallLayer);
        closet->transform().SetPosition({34, 1.5f, 3});
        closet->AddComponent<engine::BoxCollider>(Vector3(4, 3, 4));
        player = Make("player")->AddComponent<testing_support::FakePlayer>();
        player->position = kHidden;
        alarms = Make("alarms")->AddComponent<FakeAlarm>();
    }

    Gorvo* MakeGorvo(Vector3 at) {
        engine::GameObject* go = Make("Gorvo");
        go->transform().SetPosition(at);
        go->AddComponent<engine::PathFinder>();
        Gorvo* g = go->AddComponent<Gorvo>();
        g->startNode = e;
        g->player.Set(player);
        g->alarms.Set(alarms);
        return g;
    }
    // The run has gone wrong before the teacher wakes, so no hearing is pending.
    Gorvo* MakeHuntingGorvo(Vector3 at, int wrongs = 1) {
        for (int i = 0; i < wrongs; ++i) GameplayCore::DoWrong();
        return MakeGorvo(at);
    }
    engine::GameObject* RingAlarmAt(Vector3 at) {
        engine::GameObject* clock = Make("clock");
        clock->transform().SetPosition(at);
        alarms->ringing = clock;
        return clock;
    }
    // Frames the walk routine runs, from the first move; the last of them only
    // finds the limit and ends it.
    int FramesOfNextWalk(Gorvo* g) {
        int guard = 0;
        while (!g->IsWalking() && ++guard < 300) Step(1.f / 60.f);
        int frames = 0;
        while (g->IsWalking() && frames < 300) {
            Step(1.f / 60.f);
            ++frames;
        }
        return frames;
    }

    static constexpr Vector3 kHidden{34, 1, 3};
    testing_support::FakePlayer* player = nullptr;
    FakeAlarm* alarms = nullptr;
};

TEST_F(GorvoTest, BeforeTheFirstWrongAnswerHeOnlyTurnsToFaceThePlayer) {
    Gorvo* g = MakeGorvo(c->Position());
    player->position = {22, 0, 10};  // in sight, to the +z side
    Run(5.f);
    EXPECT_EQ(g->Position(), c->Position());
    EXPECT_FALSE(g->IsWalking());
    EXPECT_GT(g->transform().forward().z, 0.99f);

    // Touching him is safe, and so near he does not turn any more.
    player->position = {23, 0, 3};
    Run(1.f);
    EXPECT_FALSE(GameplayCore::IsLose());
    EXPECT_GT(g->transform().forward().z, 0.99f);
}

// After the walk of one beat he stands where closing 1/devidedStep of the way
// each frame towards every second route point has taken him.
TEST_F(GorvoTest, ABeatWalksEverySecondRoutePointUpToTheLimitTenFramesEach) {
    struct Case {
        int wrongs;
        bool soda;
        int pointsVisited;  // L = 11, 13 and 5.5
    };
    for (Case k : {Case{1, false, 6}, Case{3, false, 7}, Case{1, true, 3}}) {
        GameplayCore::Clear();
        player->position = {25, 0, 5};  // in sight, down the hallway
        Gorvo* g = MakeHuntingGorvo(a->Position(), k.wrongs);
        if (k.soda) g->Interact(soda);
        const engine::NavPath route =
            engine::NavSystem::Of(eng()).mesh()->FindPath(a->Position(), player->position, 1.f);
        ASSERT_GT(route.waypoints.size(), 14u);

        EXPECT_EQ(FramesOfNextWalk(g), 10 * k.pointsVisited + 1) << k.wrongs << " wrongs";
        Vector3 expected = a->Position();
        for (int i = 0; i < 2 * k.pointsVisited; i += 2)
            for (int f = 0; f < 10; ++f)
                expected += (route.waypoints[static_cast<size_t>(i)] - expected) * 0.1f;
        EXPECT_LT(Vector3::Distance(g->Position(), expected), 1e-3f) << k.wrongs << " wrongs";
        engine::Destroy(&g->gameObject());
        Step(1.f / 60.f);
    }
}

// His walk runs on the game clock, 60 steps a second: a beat takes him to the
// same spot in the same second at any frame rate, and a frozen world (the
// think pad, the pause menu) holds him mid-walk.
TEST_F(GorvoTest, HisWalkKeepsTheGameClockAtAnyFrameRateAndHaltsWhileTheWorldIsFrozen) {
    player->position = {25, 0, 5};
    const engine::NavPath route =
        engine::NavSystem::Of(eng()).mesh()->FindPath(a->Position(), player->position, 1.f);
    ASSERT_GT(route.waypoints.size(), 12u);
    Vector3 expected = a->Position();
    for (int i = 0; i < 12; i += 2)
        for (int f = 0; f < 10; ++f) expected += (route.waypoints[static_cast<size_t>(i)] - expected) * 0.1f;

    for (float fps : {20.f, 30.f, 60.f, 120.f}) {
        GameplayCore::Clear();
        Gorvo* g = MakeHuntingGorvo(a->Position());
        while (!g->IsWalking()) Step(1.f / fps);
        const float started = engine::Time::time();
        if (fps == 60.f) {
            Step(1.f / 60.f, 30);
            const Vector3 halfway = g->Position();
            engine::Time::SetTimeScale(0);
            Step(1.f / 60.f, 120);
            EXPECT_EQ(g->Position(), halfway) << "the world is frozen";
            EXPECT_TRUE(g->IsWalking());
            engine::Time::SetTimeScale(1);
        }
        while (g->IsWalking()) Step(1.f / fps);
        // Sixty steps, and the one that finds the walk over.
        EXPECT_NEAR(engine::Time::time() - started, 61.f / 60.f, 1.f / fps) << fps << " fps";
        EXPECT_LT(Vector3::Distance(g->Position(), expected), 1e-3f) << fps << " fps";
        engine::Destroy(&g->gameObject());
        Step(1.f / 60.f);
    }
}

TEST_F(GorvoTest, TheLimitIsReadAgainBeforeEveryPoint) {
    player->position = {25, 0, 5};
    Gorvo* g = MakeHuntingGorvo(a->Position());
    while (!g->IsWalking()) Step(1.f / 60.f);
    Step(1.f / 60.f, 25);  // on point 2 of 0, 2, ..., 10
    g->Interact(soda);     // L falls to 5.5: point 4 is the last
    int frames = 25;
    while (g->IsWalking()) {
        Step(1.f / 60.f);
        ++frames;
    }
    EXPECT_EQ(frames, 30 + 1);
}

TEST_F(GorvoTest, EachBeatChoosesSightThenPhoneThenAlarmClockElseKeepsItsDestination) {
    const Vector3 seen{18, 1, 3};
    const Vector3 clock{16, 0, 5};
    struct Case {
        const char* name;
        Vector3 playerAt;
        bool phone;
        bool alarm;
        Vector3 expected;
    };
    const Vector3 home = e->Position();
    const Vector3 kept{0, 0, 0};
    for (const Case& k :
         {Case{"sight over phone and clock", seen, true, true, seen},
          Case{"phone over clock", kHidden, true, true, home}, Case{"clock", kHidden, false, true, clock},
          Case{"nothing: kept", kHidden, false, false, kept}}) {
        GameplayCore::Clear();
        player->position = k.playerAt;
        GameplayCore::SetIsPhoneRinging(k.phone);
        alarms->ringing.Reset();
        if (k.alarm) RingAlarmAt(clock);
        Gorvo* g = MakeHuntingGorvo(c->Position());
        Step(1.f / 60.f);  // the first beat comes with his first frame
        EXPECT_EQ(g->chasingLocation, k.expected) << k.name;
        engine::Destroy(&g->gameObject());
        Step(1.f / 60.f);
    }
}

TEST_F(GorvoTest, ArrivingStopsThePhoneOnlyAtHomeAndDestroysTheAlarmClock) {
    // At home with the phone ringing: the ringing stops.
    GameplayCore::SetIsPhoneRinging(true);
    Gorvo* g = MakeHuntingGorvo(e->Position() + Vector3(0.5f, 0, 0));
    Step(1.f / 60.f);
    EXPECT_FALSE(GameplayCore::IsPhoneRinging());
    engine::Destroy(&g->gameObject());
    Step(1.f / 60.f);

    // Next to the player in sight while it rings: it goes on ringing.
    GameplayCore::Clear();
    GameplayCore::SetIsPhoneRinging(true);
    player->position = {12, 0, 3.5f};
    g = MakeHuntingGorvo(b->Position());
    Step(1.f / 60.f);
    EXPECT_EQ(g->chasingLocation, player->position);
    EXPECT_TRUE(GameplayCore::IsPhoneRinging());
    engine::Destroy(&g->gameObject());
    Step(1.f / 60.f);

    // At the ringing alarm clock: it is destroyed and nothing rings.
    GameplayCore::Clear();
    player->position = kHidden;
    engine::Ref<engine::GameObject> clock(RingAlarmAt({16, 0, 3}));
    g = MakeHuntingGorvo({16.5f, 0, 3});
    Step(1.f / 60.f, 2);
    EXPECT_FALSE(clock);
    EXPECT_EQ(alarms->cleared, 1);
}

TEST_F(GorvoTest, HeWalksToAThrownAlarmClockOnceItRingsAndBreaksIt) {
    engine::AudioClipLibrary clips;
    clips.Add(engine::AudioClip::Silence("alarm_ring", 1));
    const Vector3 landed{16, 0, 3};
    engine::GameObject* thrown =
        engine::Instantiate(SchoolMachineBuilder::AlarmClockTemplate(clips), landed, engine::Quaternion());
    thrown->GetComponent<AlarmClock>()->delay = 3;
    engine::Ref<engine::GameObject> clock(thrown);
    Gorvo* g = MakeHuntingGorvo(a->Position());
    g->alarms.Set(&AlarmClock::RingingAlarms());  // the real clocks, not the stand-in
    Run(2.9f);
    EXPECT_NE(g->chasingLocation, landed) << "a clock that has not rung yet draws nobody";

    ASSERT_TRUE(RunUntil(30, [&] { return !clock; })) << "he never broke it";
    EXPECT_LT(Vector3::Distance(g->Position(), landed), 1.5f);
    EXPECT_EQ(AlarmClock::RingingAlarm(), nullptr);
}

TEST_F(GorvoTest, ArrivingWithNothingToDoSendsHimToARandomNodeTwoSecondsLater) {
    engine::Random::SeedForTests(7);
    Gorvo* g = MakeHuntingGorvo({0.5f, 0, 0});  // next to the zero vector he starts out chasing
    Step(1.f / 60.f);
    Run(1.9f);
    EXPECT_EQ(g->chasingLocation, Vector3::zero());
    Run(0.2f);
    bool onANode = false;
    for (const PatrolNode* n : {a, b, c, d, e}) onANode = onANode || g->chasingLocation == n->Position();
    EXPECT_TRUE(onANode);
}

TEST_F(GorvoTest, HeHearsDoorsAndWrongAnswersASecondLaterButNotInDetentionOrWhileThePhoneRings) {
    Gorvo* g = MakeHuntingGorvo(c->Position());
    Step(1.f / 60.f);
    SignalHub::OnDoorOpenByPlayer.Invoke();
    Run(0.9f);
    EXPECT_EQ(g->chasingLocation, Vector3::zero());
    player->position = {34.5f, 1, 3.5f};  // where the player is when the second is up counts
    Run(0.2f);
    EXPECT_EQ(g->chasingLocation, Vector3(34.5f, 1, 3.5f));

    g->chasingLocation = Vector3::zero();
    GameplayCore::SetLeftDetentionTime(10);
    GameplayCore::DoWrong();
    SignalHub::OnDoorOpenByPlayer.Invoke();
    Run(1.5f);
    EXPECT_EQ(g->chasingLocation, Vector3::zero());

    GameplayCore::SetLeftDetentionTime(0);
    GameplayCore::SetIsPhoneRinging(true);  // sends him home at once
    GameplayCore::DoWrong();
    Run(1.5f);
    EXPECT_EQ(g->chasingLocation, e->Position());
}

TEST_F(GorvoTest, HeCatchesWithinTwoUnitsAlsoWhileHeldAndAReviveSendsHimHome) {
    Gorvo* g = MakeHuntingGorvo(c->Position());
    Step(1.f / 60.f, 30);
    EXPECT_FALSE(GameplayCore::IsLose());
    engine::Destroy(&g->gameObject());

    // The sweeper has him from the start (so he walks nowhere himself) and
    // carries him next to the hidden player.
    g = MakeGorvo(c->Position());
    engine::GameObject* sweeper = Make("sweeper");
    sweeper->transform().SetPosition({33.5f, 0, 0});  // facing +z: he is carried to (33.5, 0, 2)
    g->Lock(&sweeper->transform());
    Step(1.f / 60.f, 10);
    EXPECT_FALSE(g->IsWalking());
    EXPECT_TRUE(GameplayCore::IsLose());

    g->ForceUnlock();
    GameplayCore::Revive();
    EXPECT_EQ(g->Position(), e->Position());
}

TEST_F(GorvoTest, ASecondSodaThreeSecondsLaterKeepsHimSlowUntilFiveSecondsAfterIt) {
    Gorvo* g = MakeGorvo(c->Position());
    Step(1.f / 60.f);
    EXPECT_TRUE(g->Interact(soda));
    EXPECT_EQ(g->stepEachMove, 5);
    Run(3.f);
    EXPECT_TRUE(g->Interact(soda));
    Run(4.9f);
    EXPECT_EQ(g->stepEachMove, 5);
    Run(0.2f);
    EXPECT_EQ(g->stepEachMove, 10);
}

TEST_F(GorvoTest, TheCatchByThePrincipalTellsHimWhereThePlayerIsOnlyIfHeSeesThePlayer) {
    Gorvo* g = MakeGorvo(c->Position());
    Step(1.f / 60.f);
    player->position = kHidden;
    g->OnPlayerCatched();
    Run(4.5f);
    EXPECT_EQ(g->chasingLocation, Vector3::zero());

    player->position = {14, 1, 3};
    g->OnPlayerCatched();
    player->position = {15, 1, 3};
    Run(3.9f);
    EXPECT_EQ(g->chasingLocation, Vector3::zero());
    Run(0.2f);
    EXPECT_EQ(g->chasingLocation, Vector3(15, 1, 3));
}

}  // namespace
