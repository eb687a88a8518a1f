/*
 * Follows the principal from seeing a rule broken to putting the player in detention. He looks at
 * intervals: one look says the broken rule's line and starts the chase, and a later one that finds
 * the player near enough makes the catch. When he loses sight he walks to one fixed spot, waits
 * two seconds and goes back to his patrol. A catch sets the time scale to 0, so the steps up to
 * the fade are timed in unscaled time, and the fake fade then runs the move to the office at once.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/PathFinder.h"
#include "engine/physics/BoxCollider.h"
#include "game/cast/Gorvo.h"
#include "game/cast/Principal.h"
#include "game/player/PlayerBuilder.h"
#include "game/ports/IPlayerHud.h"
#include "game/ports/IScreenFade.h"
#include "game/scenes/SchoolLayers.h"
#include "game/world/Door.h"
#include "tests/game/cast/NpcPatrolTestBed.h"
#include "tests/game/player/PlayerTestWorld.h"

using namespace game;
using engine::Vector3;
using testing_support::Near;

namespace {

// Lets the tests read where he is heading.
class WatchedPrincipal : public Principal {
  public:
    using NpcPatrol::CurrentTargetPos;
};

// Runs `middle` inside the call with no darkening to wait for, so the move to the office is
// complete when FadeThen returns.
class FakeFade : public engine::Component, public IScreenFade {
  public:
    void FadeThen(std::function<void()> middle) override {
        ++fades;
        // Game time stands still during a catch, so scaled time would not show how long he waited
        // before the fade.
        realTimeOfFade = engine::Time::unscaledTime();
        middle();
    }
    int fades = 0;
    float realTimeOfFade = 0;
};

// The walkers' hallway seen by the principal, with the player standing at
// (16, 0, 3) looking down the hallway (+x), a closet round (34, 1.5, 3) that
// hides whoever is inside from everyone, and the office spot near E.
class PrincipalTest : public testing_support::WalkerTestBed {
  protected:
    // Two units from E, which makes E the node he should head for after a catch.
    static constexpr Vector3 kOffice{22, 0, 14};
    // The closet spans x 32 to 36 and z 1 to 5, so this is its middle, 2 units from D.
    static constexpr Vector3 kInCloset{34, 0, 3};

    PrincipalTest() {
        // The mask decides what blocks his sight. Without the walls' layer in it the closet would
        // hide nobody.
        testing_support::MakeGlobalData()->npcVisionObstacleLayer =
            static_cast<int>(SchoolLayers::kNpcVisionObstacleMask);
        Wall("closet", {34, 1.5f, 3}, {4, 3, 4});
        engine::GameObject* office = Make("office");
        office->transform().SetPosition(kOffice);
        core->roomPosition.Add(Room::PrincipalOffice, office);
        core->roomPosition.Load();

        hud = Make("hud")->AddComponent<testing_support::FakePlayerHud>();
        // A yaw of 90 degrees looks along +x, which is the way the W key then moves the player.
        player = PlayerBuilder::Build({16, 0, 3}, 90, SchoolLayers::kPlayer);
        player.controller->hud.Set(hud);
        fade = Make("fade")->AddComponent<FakeFade>();

        engine::GameObject* go = Make("Principal");
        go->AddComponent<engine::PathFinder>();
        voice = go->AddComponent<engine::AudioSource>();
        principal = go->AddComponent<WatchedPrincipal>();
        principal->SetStartNode(b, a);
        principal->SetSpeed(4);
        principal->audioSource = voice;
        principal->fade.Set(fade);
        // Four separate clips, so comparing Clip() with one of them tells which line he speaks. At
        // 1 s they outlast the 0.45 s of the rule tests, so the voice is still playing when it is
        // checked.
        principal->noRunning = engine::AudioClip::Silence("principal_no_running", 1);
        principal->noEnter = engine::AudioClip::Silence("principal_no_entry", 1);
        principal->noEat = engine::AudioClip::Silence("principal_no_eating", 1);
        principal->catched = engine::AudioClip::Silence("principal_detention", 1);
        Step(1.f / 60.f);
    }
    // The time scale is global, so a test that ends during a catch would otherwise leave time
    // stopped for the next one.
    ~PrincipalTest() override { engine::Time::SetTimeScale(1); }

    engine::GameObject* Wall(const std::string& name, Vector3 centre, Vector3 size) {
        engine::GameObject* go = Make(name);
        go->SetLayer(SchoolLayers::kWall);
        go->transform().SetPosition(centre);
        go->AddComponent<engine::BoxCollider>(size);
        return go;
    }
    Door* MakeDoor() {
        Door* door = Make("restricted door")->AddComponent<Door>();
        // Being in this list is what makes the door forbidden to the player.
        principal->restrictDoor.emplace_back(door);
        Step(1.f / 60.f);
        return door;
    }
    // Runs (or walks) on down the hallway while the test ticks.
    void Move(bool running) {
        // The key moves the player and the flag turns the walk into a run. The key alone breaks no
        // rule.
        hud->running = running;
        eng().input().SetKey(engine::Key::W, true);
    }
    void StandStill() {
        hud->running = false;
        eng().input().SetKey(engine::Key::W, false);
    }
    void PutPlayer(Vector3 at) { player.body->transform().SetPosition(at); }
    Vector3 PlayerAt() const { return player.body->transform().position(); }
    // He has used up a route that ended at `spot` (the walk surface lies a
    // little off the floor and off the exact point).
    bool ArrivedAt(Vector3 spot) const {
        const Vector3 p = principal->Position();
        return Vector3::Distance({p.x, 0, p.z}, {spot.x, 0, spot.z}) < 0.3f && !principal->IsWalkingRoute();
    }
    Vector3 PivotForward() const { return player.pivot->transform().forward(); }

    testing_support::FakePlayerHud* hud = nullptr;
    PlayerParts player;
    FakeFade* fade = nullptr;
    engine::AudioSource* voice = nullptr;
    WatchedPrincipal* principal = nullptr;
};

// What the player does in one case, and the rule whose line should be heard; None means no chase
// and no line. The name becomes part of the test's name, so it has to be unique and without
// spaces.
struct RuleCase {
    const char* name;
    bool moves;
    bool runs;
    bool opensRestrictedDoor;
    bool someoneElseOpensIt;
    bool eats;
    Principal::Rule expected;
};

class PrincipalRuleTest : public PrincipalTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(PrincipalRuleTest, TheFirstRuleHeSeesBrokenIsSaidAndStartsTheChase) {
    const RuleCase& k = GetParam();
    if (k.opensRestrictedDoor || k.someoneElseOpensIt) {
        Door* door = MakeDoor();
        // The door is told who opens it. Opened by a pupil it stands just as open, but the player
        // has broken no rule.
        door->TryOpenDoor(k.opensRestrictedDoor ? player.body : Make("pupil"));
    }
    // He takes this change of the stamina multiplier for eating, so no item is needed.
    if (k.eats) player.controller->ChangeStatminaMultiplier(0, 30);
    if (k.moves) Move(k.runs);
    Run(0.45f);  // two looks

    // Stays null for Rule::None, so the same three checks serve for a broken rule and for none.
    const std::shared_ptr<const engine::AudioClip>* line = nullptr;
    switch (k.expected) {
        case Principal::Rule::NoRunning:
            line = &principal->noRunning;
            break;
        case Principal::Rule::NoEnter:
            line = &principal->noEnter;
            break;
        case Principal::Rule::NoEat:
            line = &principal->noEat;
            break;
        case Principal::Rule::None:
            break;
    }
    EXPECT_EQ(principal->IsChasing(), line != nullptr);
    EXPECT_EQ(principal->Clip(), line ? *line : nullptr);
    EXPECT_EQ(voice->isPlaying(), line != nullptr);
}

// The last two cases break two rules at once and show that running is named before the door and
// before eating.
INSTANTIATE_TEST_SUITE_P(
    Rules, PrincipalRuleTest,
    ::testing::Values(
        RuleCase{"StandingStill", false, false, false, false, false, Principal::Rule::None},
        RuleCase{"Walking", true, false, false, false, false, Principal::Rule::None},
        RuleCase{"Running", true, true, false, false, false, Principal::Rule::NoRunning},
        RuleCase{"RestrictedDoorOpenedByThePlayer", false, false, true, false, false,
                 Principal::Rule::NoEnter},
        RuleCase{"RestrictedDoorOpenedBySomeoneElse", false, false, false, true, false,
                 Principal::Rule::None},
        RuleCase{"Eating", false, false, false, false, true, Principal::Rule::NoEat},
        RuleCase{"RunningThroughARestrictedDoor", true, true, true, false, false, Principal::Rule::NoRunning},
        RuleCase{"RunningWhileEating", true, true, false, false, true, Principal::Rule::NoRunning}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST_F(PrincipalTest, EatingSeenOnlyASecondLaterOrARestrictedDoorClosedAgainBreaksNoRule) {
    // Both deeds are done while the closet hides the player, so no look can find them as they
    // happen.
    PutPlayer(kInCloset);
    player.controller->ChangeStatminaMultiplier(0, 30);
    Door* door = MakeDoor();
    door->TryOpenDoor(player.body);
    Run(1.f);
    EXPECT_FALSE(principal->IsChasing());
    Run(5.f);  // the door has closed itself
    ASSERT_FALSE(door->IsOpening());
    PutPlayer({16, 0, 3});
    Run(0.5f);
    EXPECT_FALSE(principal->IsChasing());
    EXPECT_EQ(principal->Clip(), nullptr);
}

TEST_F(PrincipalTest, OutOfSightHeGoesWhereHeLastSawThePlayerWaitsTwoSecondsThenPatrolsAgain) {
    Move(true);
    Run(0.25f);
    ASSERT_TRUE(principal->IsChasing());
    StandStill();
    PutPlayer(kInCloset);
    // The next look misses the player, and he takes the player's place at that moment as his goal.
    // It therefore lies in the closet and not in the hallway, where he last had a clear view.
    Run(0.25f);
    const Vector3 lastSeen = PlayerAt();  // it slid on a little after the jump
    EXPECT_TRUE(Near(principal->CurrentTargetPos(), lastSeen));
    // Taken once: moving about unseen does not change it.
    PutPlayer(kInCloset + Vector3(0.5f, 0, 0.5f));
    Run(0.25f);
    EXPECT_TRUE(Near(principal->CurrentTargetPos(), lastSeen));

    // The mesh was baked from the floors alone, so the closet does not block his route and he can
    // reach a spot inside it.
    ASSERT_TRUE(RunUntil(10.f, [&] { return ArrivedAt(lastSeen); }));
    // The wait counts from his arrival: 1.8 s is still short of two seconds, and 0.3 s more makes
    // 2.1 s.
    Run(1.8f);
    EXPECT_TRUE(principal->IsChasing());
    Run(0.3f);
    EXPECT_FALSE(principal->IsChasing());
    EXPECT_TRUE(principal->IsTrackingDirectly());
    EXPECT_EQ(principal->CurrentNode(), d);  // the node nearest the closet
}

TEST_F(PrincipalTest, SeeingThePlayerAgainWhileHeWaitsResumesTheChase) {
    Move(true);
    Run(0.25f);
    StandStill();
    PutPlayer(kInCloset);
    Run(0.25f);
    const Vector3 lastSeen = PlayerAt();
    ASSERT_TRUE(RunUntil(10.f, [&] { return ArrivedAt(lastSeen); }));
    Run(1.f);
    // Standing still breaks no rule, so sight alone has to resume the chase. The check comes 2.2 s
    // after his arrival, when an uninterrupted wait would have ended it.
    PutPlayer({20, 0, 3});
    Run(1.2f);  // past the two seconds he would have waited
    EXPECT_TRUE(principal->IsChasing());
    EXPECT_TRUE(principal->IsTrackingDirectly());
    EXPECT_EQ(engine::Time::timeScale(), 1.f) << "not near enough to catch yet";
}

TEST_F(PrincipalTest, InDetentionHeNeitherChecksNorCatches) {
    GameplayCore::SetLeftDetentionTime(30);
    PutPlayer({14, 0, 3});
    Move(true);
    Run(1.f);
    EXPECT_FALSE(principal->IsChasing());

    GameplayCore::SetLeftDetentionTime(0);
    StandStill();
    PutPlayer({14, 0, 3});
    // The eating starts after the detention is lifted, because he counts it only when he sees it
    // soon after.
    player.controller->ChangeStatminaMultiplier(0, 30);
    // Stops as soon as the chase starts, so that the detention set next is in place in time. It
    // has to hold back the catch even with a chase under way.
    ASSERT_TRUE(RunUntil(1.f, [&] { return principal->IsChasing(); }));
    GameplayCore::SetLeftDetentionTime(30);  // before the look that would catch
    Run(1.f);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(fade->fades, 0);
}

// The hallway runs along x between walls at z = 0 and z = 6, so only the two
// spots along x are clear; he takes the one on his side.
TEST_F(PrincipalTest, TheCatchPutsHimAlongTheClearAxisThenTakesThePlayerToTheOfficeInDetention) {
    // Both walls run past the player at x = 15, which leaves no room for him towards -z or +z.
    Wall("wall south", {20, 1.5f, -0.2f}, {40, 3, 0.2f});
    Wall("wall north", {16, 1.5f, 6.2f}, {32, 3, 0.2f});
    engine::GameObject* teacherObject = Make("Gorvo");
    teacherObject->transform().SetPosition(e->Position());
    teacherObject->AddComponent<engine::PathFinder>();
    Gorvo* teacher = teacherObject->AddComponent<Gorvo>();
    teacher->startNode = e;
    teacher->player.Set(player.controller);

    PutPlayer({15, 0, 3});
    player.controller->ChangeStatminaMultiplier(0, 30);
    // Seen eating, then caught at the next look.
    ASSERT_TRUE(RunUntil(1.f, [] { return engine::Time::timeScale() == 0; }));
    const float caughtAt = engine::Time::unscaledTime();
    // He stands 4.5 units from the player: 15 - 4.5 = 10.5. The spot at 19.5 is clear as well, but
    // he came from B at x = 12, on the lower side.
    EXPECT_TRUE(Near(principal->Position(), {10.5f, 0, 3}));
    EXPECT_TRUE(Near(principal->transform().forward(), {1, 0, 0}));
    Run(0.6f);  // the view turns to him on real time
    EXPECT_TRUE(Near(PivotForward(), {-1, 0, 0}));
    EXPECT_EQ(fade->fades, 0);

    // 0.6 + 1.5 = 2.1 s of real time, just past the 2 s between the catch and the fade.
    Run(1.5f);
    ASSERT_EQ(fade->fades, 1);
    EXPECT_NEAR(fade->realTimeOfFade - caughtAt, 2.f, 0.02f);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_TRUE(Near(PlayerAt(), {kOffice.x, 0.1f, kOffice.z}));
    EXPECT_TRUE(Near(PivotForward(), {0, 0, -1}));
    EXPECT_EQ(GameplayCore::LeftDetentionTime(), 15);
    EXPECT_FALSE(principal->IsChasing());
    EXPECT_EQ(principal->CurrentNode(), e);  // nearest the office
    EXPECT_LT(Vector3::Distance(principal->Position(), kOffice), 0.5f);

    // The head teacher saw it from E and comes 4 s later.
    Run(4.1f);
    EXPECT_TRUE(Near(teacher->chasingLocation, PlayerAt(), 0.01f));
}

TEST_F(PrincipalTest, WithoutAnOfficeHeDoesNotCatchAndSaysWhyOnce) {
    // With an empty map there is no office to take the player to. The catch test has the same
    // start and succeeds within 1 s, so the missing office is what holds him back here.
    core->roomPosition = {};
    PutPlayer({15, 0, 3});
    player.controller->ChangeStatminaMultiplier(0, 30);
    engine::Log::Capture log;
    Run(1.f);
    EXPECT_TRUE(principal->IsChasing());
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    int errors = 0;
    // He gets several looks in that second, so a count of 1 shows that he does not repeat the
    // complaint. Errors about other things are left out by searching for the word.
    for (const auto& [level, line] : log.lines())
        errors += level == engine::LogLevel::Error && line.find("office") != std::string::npos;
    EXPECT_EQ(errors, 1);
}

}  // namespace
