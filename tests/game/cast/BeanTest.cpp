/*
 * Runs Bean through whole spits and reads the outcome from outside: a counter on the gum signal,
 * his voice, the gum sprites in the scene and the speed of whoever was hit. The fixture sets the
 * vision mask and the counter; a test then adds its targets and adds Bean last, because AddBean
 * also steps the first frame. After that the waits are sums of Bean's own constants with small
 * margins, so a changed constant moves the checks with it.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderers.h"
#include "game/cast/Bean.h"
#include "game/foundation/SignalHub.h"
#include "game/player/PlayerBuilder.h"
#include "game/scenes/SchoolLayers.h"
#include "tests/game/cast/NpcPatrolTestBed.h"
#include "tests/game/player/PlayerTestWorld.h"

using namespace game;
using engine::Vector3;

namespace {

// Counts how often the gum signal fires. It subscribes in Start, so a signal sent before that is
// not counted.
class GumCounter : public engine::Component {
  public:
    void Start() override { SignalHub::OnPlayerGotGumed.AddListener(this, &GumCounter::Hit); }
    int hits = 0;

  private:
    void Hit() { ++hits; }
};

// A walker that stands where it is put (the head teacher for Bean: someone
// earlier in the registry than the player).
class Stander : public NpcPatrol {
  public:
    Vector3 at;

  protected:
    void OnStart() override {
        isAutoMoving = false;
        // The place is taken here and not when the component is added, because AddStander fills in
        // `at` only after AddComponent.
        transform().SetPosition(at);
    }
    void OnLocked() override {}
};

// Bean stands still on B (12, 0, 3) in the walkers' hallway, so only the
// others' places decide whom he spits at.
class BeanTest : public testing_support::WalkerTestBed {
  protected:
    BeanTest() {
        testing_support::MakeGlobalData()->npcVisionObstacleLayer =
            static_cast<int>(SchoolLayers::kNpcVisionObstacleMask);
        gum = Make("gum counter")->AddComponent<GumCounter>();
    }

    void AddPlayer(Vector3 at) { player = PlayerBuilder::Build(at, 90, SchoolLayers::kPlayer); }
    Stander* AddStander(Vector3 at) {
        engine::GameObject* go = Make("Stander");
        go->AddComponent<engine::PathFinder>();
        auto* stander = go->AddComponent<Stander>();
        stander->SetStartNode(a);
        stander->at = at;
        stander->SetSpeed(4);
        return stander;
    }
    void AddBean() {
        engine::GameObject* go = Make("Bean");
        go->AddComponent<engine::PathFinder>();
        voice = go->AddComponent<engine::AudioSource>();
        bean = go->AddComponent<Bean>();
        bean->SetStartNode(b, a);
        bean->SetSpeed(0);  // he stands on B
        bean->audioSource = voice;
        bean->spit = engine::AudioClip::Silence("bean_spit", 1);
        // The sprite's name is the mark FlyingGum looks for, so the two must stay the same.
        bean->gumTemplate = engine::Prefab{
            "Gum", [](engine::GameObject& g) { g.AddComponent<engine::SpriteRenderer>()->sprite = "gum"; }};
        Step(1.f / 60.f);
    }
    void Wall(Vector3 centre, Vector3 size) {
        engine::GameObject* go = Make("wall");
        go->SetLayer(SchoolLayers::kWall);
        go->transform().SetPosition(centre);
        go->AddComponent<engine::BoxCollider>(size);
    }
    int FlyingGum() {
        int n = 0;
        // The comparison adds 1 for a gum sprite and 0 for any other.
        for (auto* sprite : eng().FindObjectsOfType<engine::SpriteRenderer>()) n += sprite->sprite == "gum";
        return n;
    }
    float PlayerSpeed() const { return player.character->Speed(); }

    PlayerParts player;
    GumCounter* gum = nullptr;
    engine::AudioSource* voice = nullptr;
    Bean* bean = nullptr;
};

TEST_F(BeanTest, ThePlayerFourUnitsAwayGetsGumOnTheScreenAndWalksSlowerHalfASecondLaterForThreeSeconds) {
    AddPlayer({16, 0, 3});
    AddBean();
    // Stops at the hit itself, so the waits below count from the spit and not from the end of the
    // search interval.
    ASSERT_TRUE(RunUntil(Bean::kSearchInterval + 0.05f, [&] { return gum->hits > 0; }));
    EXPECT_TRUE(voice->isPlaying()) << "the spit is heard";
    Step(1.f / 60.f);
    EXPECT_EQ(FlyingGum(), 1) << "the gum is on its way";
    Run(Bean::kGumFlightSeconds + 0.05f);
    EXPECT_EQ(FlyingGum(), 0) << "and gone where it hit";
    EXPECT_FLOAT_EQ(PlayerSpeed(), 1) << "not slowed yet";

    // With the flight time and 0.05 s already run, this ends just after the stick delay.
    Run(Bean::kStickDelay - Bean::kGumFlightSeconds);
    EXPECT_FLOAT_EQ(PlayerSpeed(), 1 / Bean::kSlowDivide);
    // Ends about 0.03 s before the slowing does; the 0.2 s after it then crosses the end.
    Run(Bean::kSlowSeconds - 0.1f);
    EXPECT_FLOAT_EQ(PlayerSpeed(), 1 / Bean::kSlowDivide);
    Run(0.2f);
    EXPECT_FLOAT_EQ(PlayerSpeed(), 1);
}

TEST_F(BeanTest, OutOfRangeOrBehindAWallThePlayerIsLeftAlone) {
    for (bool wall : {false, true}) {
        SCOPED_TRACE(wall ? "a wall between them" : "six units away");
        // The wall stands at x = 14 and reaches from z = 0 to 6, right across the line from Bean
        // at x = 12 to the player at x = 16.
        if (wall) Wall({14, 1.5f, 3}, {0.4f, 3, 6});
        // Behind the wall the player is four units away, a distance at which Bean does spit in the
        // open, so only the wall can hold him back. Without it the player is at 18, six units off.
        AddPlayer(wall ? Vector3{16, 0, 3} : Vector3{18, 0, 3});
        AddBean();
        Run(3 * Bean::kSearchInterval);
        EXPECT_EQ(gum->hits, 0);
        EXPECT_FALSE(voice->isPlaying());
        EXPECT_EQ(FlyingGum(), 0);
        EXPECT_FLOAT_EQ(PlayerSpeed(), 1);
        // The second round builds its own player and Bean, so the first pair goes, with a frame to
        // let it happen.
        engine::Destroy(player.body);
        engine::Destroy(&bean->gameObject());
        Step(1.f / 60.f);
    }
}

TEST_F(BeanTest, AWalkerEarlierInTheRegistryIsSpatAtFirstSilentlyThenThePlayer) {
    // Added before the player, which puts him earlier in the registry. Both are near enough to be
    // hit, at 3 and 4 units.
    Stander* teacher = AddStander({9, 0, 3});
    AddPlayer({16, 0, 3});
    AddBean();
    Run(Bean::kSearchInterval + 0.05f);
    EXPECT_TRUE(bean->IsSpitting());
    EXPECT_EQ(gum->hits, 0) << "no gum on the screen for someone else's hit";
    EXPECT_FALSE(voice->isPlaying()) << "the spit sound is for the player";
    Run(Bean::kStickDelay);
    // His own speed is 4, set in AddStander, while the player's unslowed speed reads 1.
    EXPECT_FLOAT_EQ(teacher->Speed(), 4 / Bean::kSlowDivide);
    EXPECT_FLOAT_EQ(PlayerSpeed(), 1);

    // The teacher is still slowed by him, so the next search finds the player.
    EXPECT_TRUE(RunUntil(Bean::kSearchInterval + 0.05f, [&] { return gum->hits == 1; }));
}

TEST_F(BeanTest, NoSecondSpitAtAWalkerHisGumStillSlows) {
    AddPlayer({16, 0, 3});
    AddBean();
    ASSERT_TRUE(RunUntil(Bean::kSearchInterval + 0.05f, [&] { return gum->hits == 1; }));
    // Slowed from 0.5 s after the spit for 3 s: nothing more until that ends.
    Run(Bean::kStickDelay + Bean::kSlowSeconds - 0.05f);
    // The wait ends 0.05 s before the slowing does, so a second hit by now would be one on a
    // walker still slowed.
    EXPECT_EQ(gum->hits, 1);
    // The 0.1 s covers the 0.05 s of slowing still left and a margin of 0.05 s on the search
    // interval.
    EXPECT_TRUE(RunUntil(Bean::kSearchInterval + 0.1f, [&] { return gum->hits == 2; }))
        << "then it starts again";
}

}  // namespace
