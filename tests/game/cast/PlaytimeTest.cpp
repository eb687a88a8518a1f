/*
 * Plays the skipping game between the player and one Playtime who stands on node B with no speed:
 * the catch, the jumps, the spoken counts, the cooldown and the ways a game ends early. A catch
 * sets the count in GameplayCore to 5, a landing takes one off, and at 0 she moves on to her next
 * node. The end of the cooldown is static, so it outlives both a Playtime and a run, and the
 * fixture clears it before and after a test. Many waits stop just short of a time limit and then
 * step just past it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/nav/PathFinder.h"
#include "game/cast/Playtime.h"
#include "game/player/Scissors.h"
#include "game/run/GameDesign.h"
#include "tests/game/cast/ClassmateTestBed.h"

using namespace game;
using engine::Vector3;
using testing_support::Near;

namespace {

// She stands where she is, facing down the hallway, whatever her route says.
class StandingPlaytime : public Playtime {
  public:
    void Stand() {
        // With this left on, her route could turn her away again from the direction set next.
        isAutoLookat = false;
        transform().SetForward(Vector3::right());
    }
};

// Playtime standing on node B of the hallway, facing down it (+x), on her
// way to C but given no speed.
class PlaytimeTest : public testing_support::ClassmateTestBed {
  protected:
    PlaytimeTest() {
        // A cooldown left by an earlier test in the same process would make her refuse the first
        // catch.
        Playtime::ForgetCooldownForTests();
        engine::GameObject* go = Make("Playtime");
        go->AddComponent<engine::PathFinder>();
        voice = go->AddComponent<engine::AudioSource>();
        playtime = go->AddComponent<StandingPlaytime>();
        playtime->SetStartNode(b, a);
        // Without speed she stays put, so distances and angles measured from her still hold while
        // time runs.
        playtime->SetSpeed(0);
        playtime->audioSource = voice;
        playtime->play = clips.Get("playtime_play");
        playtime->sad = clips.Get("playtime_sad");
        // The order matters, as the clip is picked by the jumps left: 4 left speaks
        // playtime_jump_1 at index 0, and 0 left speaks playtime_jump_5 at index 4.
        for (int i = 1; i <= 5; ++i)
            playtime->jumpTime.push_back(clips.Get("playtime_jump_" + std::to_string(i)));
        Run(1.f);  // she has her route
        playtime->Stand();
    }
    ~PlaytimeTest() override { Playtime::ForgetCooldownForTests(); }

    // Straight ahead of her, level.
    Vector3 Facing() const {
        Vector3 f = playtime->transform().forward();
        f.y = 0;
        return f.Normalized();
    }
    // The player `distance` units from her, `degrees` off straight ahead.
    void PutPlayerAt(float distance, float degrees) {
        // Positive degrees turn to her right, negative ones to her left.
        const Vector3 way = engine::Quaternion::AngleAxis(degrees, Vector3::up()) * Facing();
        PutPlayer(playtime->Position() + way * distance);
    }
    // Half a unit straight ahead is well inside the narrow reach. A failed ASSERT leaves this
    // helper but not the calling test, which then goes on.
    void CatchNow() {
        PutPlayerAt(0.5f, 0);
        Run(0.1f);
        ASSERT_EQ(GameplayCore::PlaytimeTimes(), 5);
    }
    // One press of the jump button, and the jump through to its landing.
    void Jump() {
        // The count drops at the landing and not at the press, so the whole delay has to pass
        // before it is checked.
        GameplayCore::PlaytimeJump();
        Run(GameDesign::Instance().PlaytimeJumpDelay);
    }

    engine::AudioSource* voice = nullptr;
    StandingPlaytime* playtime = nullptr;
};

// The cases bracket her limits: the reach ahead ends between 0.9 and 1.2, the reach to the side
// between 3 and 4, and her side view between 80 and 100 degrees.
TEST_F(PlaytimeTest, CatchesOnlyWithinTheNarrowReachAheadOrTheWideOneToTheSideAndNeverFromBehind) {
    const struct {
        const char* where;
        float distance, degrees;
        bool caught;
    } cases[] = {
        {"1.2 straight ahead", 1.2f, 0, false},
        {"0.9 straight ahead", 0.9f, 0, true},
        {"3 at 80 degrees", 3, 80, true},
        {"3 at 80 degrees to the left", 3, -80, true},
        {"4 at 80 degrees (past the side reach)", 4, 80, false},
        {"3 at 100 degrees (behind her)", 3, 100, false},
        {"right behind her", 0.5f, 180, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        PutPlayer({38, 0, 3});  // far down the hallway
        // A case with a catch leaves a cooldown, jumps owed and her facing the player, so these
        // are put back. Stand has to come before PutPlayerAt, which measures the angle from where
        // she faces.
        Playtime::ForgetCooldownForTests();
        GameplayCore::SetPlaytimeTimes(0);
        playtime->Stand();
        PutPlayerAt(c.distance, c.degrees);
        Run(0.2f);
        EXPECT_EQ(GameplayCore::PlaytimeTimes() > 0, c.caught);
    }
}

TEST_F(PlaytimeTest, AWallBetweenThemPreventsTheCatchEvenAtPointBlankRange) {
    const Vector3 ahead = playtime->Position() + Facing() * 0.9f;
    // The wall is 0.1 thick along its own forward, so it is turned to stand across her view, half
    // way to the player. Unturned, its 4 unit side would run along the hallway.
    Wall("wall", playtime->Position() + Facing() * 0.45f + Vector3{0, 1, 0}, {4, 4, 0.1f})
        ->transform()
        .SetForward(Facing());
    PutPlayer(ahead);
    Run(0.5f);
    EXPECT_EQ(GameplayCore::PlaytimeTimes(), 0);
}

TEST_F(PlaytimeTest, TheCatchStopsHerTurnsBothToEachOtherAndStartsTheGame) {
    const float before = engine::Time::time();
    PutPlayerAt(3, 80);
    Run(0.1f);
    ASSERT_EQ(GameplayCore::PlaytimeTimes(), 5);
    Heard({"playtime_play"});
    // LastPlayTime holds the moment the cooldown ends, which is the catch plus 60 s. The exact
    // frame of the catch is unknown here, so the value is bracketed.
    EXPECT_GE(Playtime::LastPlayTime(), before + 60);
    EXPECT_LE(Playtime::LastPlayTime(), engine::Time::time() + 60);
    const Vector3 toPlayer = (PlayerAt() - playtime->Position()).Normalized();
    EXPECT_TRUE(Near(playtime->transform().forward(), {toPlayer.x, 0, toPlayer.z}, 0.05f));
    Run(0.6f);  // the view's turn takes 0.5 s
    EXPECT_TRUE(Near(ViewForward(), -playtime->transform().forward(), 0.01f)) << "the player looks at her";
    EXPECT_EQ(WalkWanted(), Vector3::zero()) << "no walking while jumps are owed";
}

TEST_F(PlaytimeTest, AFullGameSpeaksTheCountsInOrderAndSendsHerOnToTheNextNode) {
    CatchNow();
    PatrolNode* heading = playtime->CurrentNode();
    for (int i = 0; i < 5; ++i) Jump();
    EXPECT_EQ(GameplayCore::PlaytimeTimes(), 0);
    Heard({"playtime_play", "playtime_jump_1", "playtime_jump_2", "playtime_jump_3", "playtime_jump_4",
           "playtime_jump_5"});
    EXPECT_NE(playtime->CurrentNode(), heading) << "on to the next node";
    EXPECT_NE(WalkWanted(), Vector3::zero()) << "the player walks again";

    // She walks on (given legs), away from where the game was.
    const Vector3 gameAt = playtime->Position();
    playtime->SetSpeed(4);
    Run(2.f);
    EXPECT_GT(Vector3::Distance(playtime->Position(), gameAt), 2.f);
}

TEST_F(PlaytimeTest, ScissorsAfterTwoJumpsEndTheGameSadlyAndNoGameStartsFor60sFromTheCut) {
    CatchNow();
    Jump();
    Jump();
    // Two jumps of about 1 s and these 5 s put the cut about 7 s after the catch, so a cooldown
    // still counted from the catch would end too early and fail the checks below.
    Run(5.f);
    const float cutAt = engine::Time::time();
    Scissors scissors;
    scissors.Init(ItemIdentity::Scissors);
    scissors.player.Set(player.controller);
    scissors.playtime.Set(playtime);
    scissors.Interact(nullptr);  // used on the player: the rope the player skips is cut
    EXPECT_EQ(GameplayCore::PlaytimeTimes(), 0);
    EXPECT_TRUE(playtime->IsRopeCutted());
    EXPECT_FLOAT_EQ(Playtime::LastPlayTime(), cutAt + 60);
    Run(0.1f);
    Heard({"playtime_play", "playtime_jump_1", "playtime_jump_2", "playtime_sad"});

    PutPlayerAt(0.5f, 0);  // in reach all along
    // With the 0.1 s above this makes 59.8 s since the cut; the next 0.4 s lead past the limit to
    // 60.2 s.
    Run(59.7f);
    EXPECT_EQ(GameplayCore::PlaytimeTimes(), 0);
    Run(0.4f);
    EXPECT_EQ(GameplayCore::PlaytimeTimes(), 5) << "60 s after the cut";
    EXPECT_FALSE(playtime->IsRopeCutted()) << "the cut is forgotten once the cooldown is over";
}

TEST_F(PlaytimeTest, TheCooldownCountsFromTheCatchNotFromTheEndOfTheGame) {
    const float caughtAt = engine::Time::time();
    CatchNow();
    Run(3.f);
    for (int i = 0; i < 5; ++i) Jump();
    ASSERT_EQ(GameplayCore::PlaytimeTimes(), 0);
    // 0.1 s to be caught, 3 s of waiting and five jumps of 1 s each.
    EXPECT_NEAR(engine::Time::time() - caughtAt, 8.1f, 0.05f);

    // 8.1 + 51.7 = 59.8 s, and 0.4 s more makes 60.2 s. Counted from the end of the game, the
    // cooldown would then still have about 8 s to go.
    Run(51.7f);  // the player stays in reach
    EXPECT_EQ(GameplayCore::PlaytimeTimes(), 0);
    Run(0.4f);
    EXPECT_EQ(GameplayCore::PlaytimeTimes(), 5) << "about 52 s after the game, 60 s after the catch";
}

TEST_F(PlaytimeTest, ARetriedRunWithinTheCooldownStillFindsHerRefusing) {
    CatchNow();
    const float until = Playtime::LastPlayTime();
    // The run is given up and started again: a new run state and a new Playtime.
    engine::Destroy(&playtime->gameObject());
    GameplayCore::Clear();
    Run(0.1f);
    engine::GameObject* go = Make("Playtime again");
    go->AddComponent<engine::PathFinder>();
    auto* again = go->AddComponent<Playtime>();
    again->SetStartNode(b, a);
    Run(1.f);
    EXPECT_EQ(Playtime::Instance(), again);
    // This is a plain Playtime without Stand, so the player is placed by whatever direction her
    // route has given her.
    PutPlayer(again->Position() + again->transform().forward() * 0.5f);
    Run(10.f);
    EXPECT_EQ(GameplayCore::PlaytimeTimes(), 0);
    EXPECT_FLOAT_EQ(Playtime::LastPlayTime(), until);
}

TEST_F(PlaytimeTest, SweptAwayMidGameTheGameEndsSilentlyAndReleasedSheHeadsForTheNearestNode) {
    CatchNow();
    Jump();
    const float cooldown = Playtime::LastPlayTime();
    engine::GameObject* sweeper = Make("Sweeper");
    sweeper->transform().SetPosition({20, 0, 3});
    playtime->Lock(&sweeper->transform());
    EXPECT_EQ(GameplayCore::PlaytimeTimes(), 0);
    EXPECT_FLOAT_EQ(Playtime::LastPlayTime(), cooldown) << "a sweep is no cut";
    // Leaves time for playtime_sad to be heard, should the lock end the game the way a cut does.
    Run(0.5f);
    Heard({"playtime_play", "playtime_jump_1"});

    // Carried down the hallway, and dropped near D.
    sweeper->transform().SetPosition({30, 0, 3});
    Run(1.f);
    // From the sweeper at x = 30, D is 2 units away and C is 8.
    playtime->TryUnLock(&sweeper->transform());
    EXPECT_EQ(playtime->CurrentNode(), d);
}

TEST_F(PlaytimeTest, ScissorsUsedOnHerCutTheRopeAndOtherItemsAreRefused) {
    CatchNow();
    Scissors scissors;
    scissors.Init(ItemIdentity::Scissors);
    EXPECT_FALSE(playtime->Interact(key));
    EXPECT_EQ(GameplayCore::PlaytimeTimes(), 5);
    EXPECT_TRUE(playtime->Interact(scissors));
    EXPECT_EQ(GameplayCore::PlaytimeTimes(), 0);
    EXPECT_TRUE(playtime->IsRopeCutted());
}

TEST_F(PlaytimeTest, AJumpStillInTheAirWhenAPinEndsTheGameLandsWithoutAWord) {
    CatchNow();
    engine::Log::Capture log;
    // This jump is still in the air when the count is set to 0. Its landing takes one more off,
    // and the resulting -1 has no clip, so it must be neither spoken nor logged.
    GameplayCore::PlaytimeJump();
    Run(0.3f);
    GameplayCore::SetPlaytimeTimes(0);  // FirstPrize's push ends the game: the count for 0 is said
    Run(1.f);
    EXPECT_EQ(GameplayCore::PlaytimeTimes(), -1) << "the jump landed";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "no spoken count"));
    Heard({"playtime_play", "playtime_jump_5"});
}

TEST_F(PlaytimeTest, TooFewSpokenCountsAreLoggedAndTheGameGoesOn) {
    // Three clips cover 4, 3 and 2 jumps left. For 1 and 0 the index would be 3 and 4, past the
    // end.
    playtime->jumpTime.resize(3);
    CatchNow();
    engine::Log::Capture log;
    for (int i = 0; i < 5; ++i) Jump();
    EXPECT_EQ(GameplayCore::PlaytimeTimes(), 0) << "the game still ends";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no spoken count for 1 jumps left"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no spoken count for 0 jumps left"));
    Heard({"playtime_play", "playtime_jump_1", "playtime_jump_2", "playtime_jump_3"});
}

}  // namespace
