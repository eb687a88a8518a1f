/*
 * Plays out meetings between the toilet man and the player in a stepped engine world and reads the
 * outcome from his animation, his audio source and the inventory. The fixture builds the
 * catalogue, the player and the man; three tests then wake him with GameplayCore::DoWrong and let
 * time pass, while the last one calls ToiletMan::PickGift directly. The inventory and the run
 * state are static and outlive a test, so the fixture clears them on the way in and on the way
 * out. Moments are checked just before and just after they are due, with the man's own constants
 * as the clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderers.h"
#include "game/cast/ToiletMan.h"
#include "game/items/AnyItem.h"
#include "game/items/Inventory.h"
#include "game/player/PlayerBuilder.h"
#include "game/run/GameplayCore.h"
#include "game/run/GlobalData.h"
#include "game/scenes/SchoolLayers.h"
#include "tests/game/player/PlayerTestWorld.h"
#include "tests/game/support/RunFakes.h"
#include "tests/support/TestEngine.h"

using namespace game;
using engine::Vector3;

namespace {

// Every catalogue model built by the fixture carries this sprite, so GiftsInFlight can spot a
// thrown gift of whatever kind was drawn.
constexpr const char* kGiftLook = "gift look";

// The toilet man at the origin looking at the player 12 units down +z, with
// every kind of item in the catalogue and none held.
class ToiletManTest : public testing_support::EngineTest {
  protected:
    ToiletManTest() {
        GlobalData* config = testing_support::MakeGlobalData();
        config->npcVisionObstacleLayer = static_cast<int>(SchoolLayers::kNpcVisionObstacleMask);
        for (const ItemKindName& kind : kItemKindNames) {
            auto item = std::make_shared<AnyItem>();
            item->itemName = std::string(kind.name);
            item->model = engine::Prefab{"gift", [](engine::GameObject& go) {
                                             go.AddComponent<engine::SpriteRenderer>()->sprite = kGiftLook;
                                         }};
            config->itemDefine->itemDefines.Add(kind.id, item);
        }
        // Load and Init come after the loop, once every kind has been added.
        config->itemDefine->itemDefines.Load();
        config->itemDefine->Init();
        GameplayCore::Clear();
        Inventory::longTermItemList().clear();

        player = PlayerBuilder::Build({0, 0, 12}, 180, SchoolLayers::kPlayer);
        engine::GameObject* go = Make("ToiletMan");
        body = Make("Body", &go->transform());
        engine::GameObject* eyes = Make("RayPoint", &go->transform());
        // Eye height matters to the wall test: its wall spans heights 0 to 3, so it covers a line
        // that starts at 1.6.
        eyes->transform().SetLocalPosition({0, 1.6f, 0});
        animator = go->AddComponent<engine::Animator>();
        animator->AddState({"wait", 2, true});
        animator->AddState({"interact", 1.5f, false});
        // The length of 1 s here is what the first-meeting test adds, through LengthOf, to find
        // when he is gone.
        animator->AddState({"quit", 1, false});
        voice = go->AddComponent<engine::AudioSource>();
        voice->SetClip(engine::AudioClip::Silence("toiletman_wait", 5));
        voice->SetLoop(true);
        man = go->AddComponent<ToiletMan>();
        // The parts are wired by hand before the first Step, so his first frame already finds them
        // set.
        man->rayPoint = eyes;
        man->body = body;
        man->animator = animator;
        man->audioSource = voice;
        man->interactClip = engine::AudioClip::Silence("toiletman_greet", 3);
        man->quitClip = engine::AudioClip::Silence("toiletman_quit", 3);
        Step(1.f / 60.f);
    }
    ~ToiletManTest() override {
        // Clear also empties the held items, which the last test relies on between its two halves.
        GameplayCore::Clear();
        Inventory::longTermItemList().clear();
    }

    // Uses held, over every kind (a spray counts its four).
    int ItemsHeld() const {
        int n = 0;
        // Counts are summed instead of kinds, so one more of a kind already held still shows up as
        // a rise.
        for (const auto& [id, count] : Inventory::shortTermItemList) n += count;
        return n;
    }
    int GiftsInFlight() {
        int n = 0;
        for (auto* sprite : eng().FindObjectsOfType<engine::SpriteRenderer>())
            n += sprite->sprite == kGiftLook;
        return n;
    }
    // Ticks 60 frames a second until the game clock reaches `t`.
    void RunTo(float t) {
        while (engine::Time::time() < t) Step(1.f / 60.f);
    }
    // Judged by the animation state alone, so the state name must match the one added in the
    // constructor.
    bool Greeting() const { return animator->currentState() == "interact"; }
    // Runs until he greets; false when he does not within `seconds`.
    bool RunUntilGreeting(float seconds) {
        return RunUntil(seconds, [this] { return Greeting(); });
    }

    PlayerParts player;
    // These point at objects made through the engine; the fixture only looks through them and does
    // not delete them.
    engine::GameObject* body = nullptr;
    engine::Animator* animator = nullptr;
    engine::AudioSource* voice = nullptr;
    ToiletMan* man = nullptr;
};

TEST_F(ToiletManTest, BeforeTheFirstWrongAnswerHeSleepsEvenInPlainSight) {
    // Ten seconds with a clear line to the player: only the missing wrong answer can be holding
    // him back.
    Run(10);
    EXPECT_FALSE(man->IsAwake());
    EXPECT_FALSE(Greeting());
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_EQ(ItemsHeld(), 0);

    GameplayCore::DoWrong();
    // No frame is stepped after DoWrong, so waking, the wait animation and the hum must all happen
    // inside that call.
    EXPECT_TRUE(man->IsAwake());
    EXPECT_EQ(animator->currentState(), "wait");
    EXPECT_TRUE(voice->isPlaying()) << "his waiting hum";
}

TEST_F(ToiletManTest, TheFirstMeetingGivesAGiftThatFliesIntoTheInventoryThenHeLeavesAndComesBack) {
    GameplayCore::DoWrong();
    // He looks for the player at intervals, so a greeting may take a whole kCheckInterval; the
    // extra 0.05 s is three frames of slack.
    ASSERT_TRUE(RunUntilGreeting(ToiletMan::kCheckInterval + 0.05f));
    EXPECT_TRUE(voice->isPlaying());
    // Playing while the position reads 0 tells the greeting from a hum left running, whose
    // position would have moved on.
    EXPECT_EQ(voice->time(), 0) << "the hum stopped for the greeting";
    const float greetedAt = engine::Time::time();
    const int before = ItemsHeld();

    RunTo(greetedAt + ToiletMan::kGiftDelay - 0.05f);
    EXPECT_EQ(GiftsInFlight(), 0);
    RunTo(greetedAt + ToiletMan::kGiftDelay + 0.05f);
    EXPECT_EQ(GiftsInFlight(), 1) << "thrown 3 s after the greeting";
    RunTo(greetedAt + ToiletMan::kMeetingSeconds + 0.05f);
    EXPECT_EQ(animator->currentState(), "quit") << "leaving 3.5 s after the greeting";
    // At 3.55 s after the greeting he is already leaving, while a gift thrown at 3 s has not
    // landed. This holds only while the flight lasts longer than about 0.55 s, so shortening
    // kGiftFlightSeconds can break it.
    EXPECT_EQ(ItemsHeld(), before) << "the gift is still in the air";
    RunTo(greetedAt + ToiletMan::kGiftDelay + ToiletMan::kGiftFlightSeconds + 0.05f);
    EXPECT_EQ(GiftsInFlight(), 0);
    // The rise is not fixed at one, because a spray adds four uses.
    EXPECT_GT(ItemsHeld(), before) << "landed in the inventory";
    const int withGift = ItemsHeld();

    // The 50 s away count from the start of leaving, not from his vanishing. Greeted at 0, he
    // leaves at 3.5, is hidden by 4.5 and is back at 53.5.
    const float leftAt = greetedAt + ToiletMan::kMeetingSeconds;
    RunTo(leftAt + animator->LengthOf("quit") + 0.05f);
    EXPECT_FALSE(body->activeSelf()) << "gone";
    // Away 50 s; the player stays in plain sight all the while.
    RunTo(leftAt + ToiletMan::kAwaySeconds - 0.1f);
    EXPECT_FALSE(body->activeSelf());
    EXPECT_EQ(animator->currentState(), "quit");
    RunTo(leftAt + ToiletMan::kAwaySeconds + 0.05f);
    EXPECT_TRUE(body->activeSelf()) << "back after 50 s";
    EXPECT_EQ(animator->currentState(), "wait");
    EXPECT_GT(voice->time(), 0) << "humming again";

    // The second meeting: greeting and leaving, no gift.
    ASSERT_TRUE(RunUntilGreeting(ToiletMan::kCheckInterval + 0.05f));
    // This runs 4.5 s past the greeting, beyond the 3 s at which a gift would be thrown. One still
    // flying would show in GiftsInFlight, one that had landed in ItemsHeld.
    Run(ToiletMan::kMeetingSeconds + 1);
    EXPECT_EQ(animator->currentState(), "quit");
    EXPECT_EQ(GiftsInFlight(), 0);
    EXPECT_EQ(ItemsHeld(), withGift);
}

TEST_F(ToiletManTest, AWallBetweenThemKeepsHimWaiting) {
    engine::GameObject* wall = Make("wall");
    wall->SetLayer(SchoolLayers::kWall);
    // Halfway along the 12 units between them, and 6 wide, so it cuts the straight line to the
    // player.
    wall->transform().SetPosition({0, 1.5f, 6});
    wall->AddComponent<engine::BoxCollider>(Vector3{6, 3, 0.4f});
    GameplayCore::DoWrong();
    // Five seconds mean something only while kCheckInterval is shorter, so that at least one look
    // is blocked by the wall.
    EXPECT_FALSE(RunUntilGreeting(5));
    engine::Destroy(wall);
    EXPECT_TRUE(RunUntilGreeting(ToiletMan::kCheckInterval + 0.05f))
        << "no distance limit once the line is clear";
}

TEST_F(ToiletManTest, WithFiveKindsHeldTheGiftIsOneMoreOfAHeldKind) {
    const ItemIdentity heldKinds[] = {ItemIdentity::Coin, ItemIdentity::Soda, ItemIdentity::Key,
                                      ItemIdentity::Food, ItemIdentity::Spray};
    // Five different kinds are looted, which leaves no room for a new one and forces PickGift to
    // choose among those held.
    for (ItemIdentity id : heldKinds)
        ASSERT_TRUE(Inventory::LootItem(*GlobalData::Instance()->itemDefine->GetItem(id), nullptr));
    const std::set<ItemIdentity> held(std::begin(heldKinds), std::end(heldKinds));
    std::set<ItemIdentity> given;
    // The draw is random, so it is repeated. If the five kinds are equally likely, the chance of
    // missing one in 200 draws is about 5 × 0.8^200, too small to matter.
    for (int i = 0; i < 200; ++i) {
        const Item* gift = ToiletMan::PickGift();
        ASSERT_NE(gift, nullptr);
        given.insert(gift->Id());
    }
    EXPECT_EQ(given, held) << "every held kind can come, and nothing else";

    // With the held items gone, the same call draws from the whole catalogue; 400 draws make up
    // for the larger number of kinds.
    GameplayCore::Clear();
    given.clear();
    for (int i = 0; i < 400; ++i) given.insert(ToiletMan::PickGift()->Id());
    EXPECT_EQ(given.size(), kItemKindNames.size()) << "with room for a new kind, anything in the catalogue";
}

}  // namespace
