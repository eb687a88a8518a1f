// Playtime and FirstPrize in the real game scene, as the game builds it: a
// player walking up to Playtime in a hallway jumps her rope game through with
// the HUD's jump button, and FirstPrize pins a player who waits for him
// against one of the school's walls and lets go 5 s later. Their figures act
// it out: she skips, he hugs. Scissors used from the HUD cut her rope and
// free a player he pins.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Figure.h"
#include "game/cast/FirstPrize.h"
#include "game/cast/Gorvo.h"
#include "game/cast/Playtime.h"
#include "game/hud/HudScreenBuilder.h"
#include "game/hud/ItemSlot.h"
#include "game/hud/UIManager.h"
#include "game/items/Inventory.h"
#include "game/items/ItemDefine.h"
#include "game/run/GameplayCore.h"
#include "game/run/GlobalData.h"
#include "game/world/GlobalSound.h"
#include "tests/integration/GameSceneFixture.h"

using namespace game;
using engine::Vector3;
using testing_support::Flat;

namespace {

class ClassmateSchoolTest : public testing_support::GameSceneTest {
  protected:
    // The school opens behind the HUD's fade layer, which catches presses.
    static constexpr float kPastOpeningFade = 0.6f;

    void SetUp() override {
        Playtime::ForgetCooldownForTests();
        GameplayCore::ForgetJumpForTests();
        GameSceneTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        // The head teacher, hunting after the wrong answer, would end the run first.
        ASSERT_NE(Gorvo::Instance(), nullptr);
        Gorvo::Instance()->gameObject().SetActive(false);
        GameplayCore::DoWrong();
        Run(kPastOpeningFade);
        hud = UIManager::Instance();
        ASSERT_NE(hud, nullptr);
    }
    void TearDown() override {
        GameSceneTest::TearDown();
        engine::Time::SetTimeScale(1);
        GameplayCore::Clear();
        Playtime::ForgetCooldownForTests();
    }

    // Only `character` of the others walks the school: the test is about it.
    static void AloneWith(const NpcPatrol& character) {
        const engine::Transform& others = *character.transform().parent();
        for (int i = 0; i < others.childCount(); ++i)
            if (engine::GameObject& other = others.GetChild(i)->gameObject();
                &other != &character.gameObject())
                other.SetActive(false);
    }
    // The player stands on `at`, looking towards `towards`.
    void PutPlayer(Vector3 at, Vector3 towards) {
        player->transform().SetPosition(at);
        Face(towards);
    }
    engine::Transform& View() { return *PlayerController::Instance()->cameraController->target(); }
    void Walk(bool down) { eng().input().SetKey(engine::Key::W, down); }
    bool Shows(const char* path) { return hud->canvas().root().Find(path)->activeInHierarchy(); }
    void Tap(const char* path) { TapOn(*hud->canvas().root().Find(path)); }
    void TapOn(const engine::ui::Widget& widget) {
        hud->canvas().UpdateLayout();
        const engine::Vector2 at = widget.ScreenRect().center();
        eng().canvases().PointerDown(at, 0);
        eng().canvases().PointerUp(at, 0);
    }
    // Playtime walks from her start node to a neighbour; the player waits
    // there and walks to meet her until she starts her game.
    Playtime* WalkUpToPlaytime() {
        Playtime* playtime = Playtime::Instance();
        EXPECT_NE(playtime, nullptr);
        if (!playtime) return nullptr;
        EXPECT_NE(playtime->CurrentNode(), nullptr) << "on the patrol graph";
        if (!playtime->CurrentNode()) return playtime;
        AloneWith(*playtime);
        PutPlayer(playtime->CurrentNode()->Position(), playtime->Position());
        Walk(true);
        EXPECT_TRUE(RunUntil(10.f, [] { return GameplayCore::PlaytimeTimes() > 0; }))
            << "she catches the player";
        Walk(false);
        return playtime;
    }
    // The player waits where FirstPrize walks to, until he pins the player.
    FirstPrize* WaitForFirstPrizesPin() {
        FirstPrize* firstPrize = FirstPrize::Instance();
        EXPECT_NE(firstPrize, nullptr);
        if (!firstPrize) return nullptr;
        EXPECT_NE(firstPrize->CurrentNode(), nullptr) << "on the patrol graph";
        if (!firstPrize->CurrentNode()) return firstPrize;
        AloneWith(*firstPrize);
        PutPlayer(firstPrize->CurrentNode()->Position(), firstPrize->Position());
        EXPECT_TRUE(RunUntil(10.f, [&] { return firstPrize->IsKabedon(); })) << "he pins the player";
        return firstPrize;
    }
    // Picks up scissors, selects their slot and presses the interact button:
    // used on the player, as a thumb does it.
    void UseScissorsFromTheHud() {
        ASSERT_TRUE(Inventory::LootItem(*GlobalData::Instance()->itemDefine->GetItem(ItemIdentity::Scissors),
                                        GlobalSound::Instance()));
        Run(0.1f);
        engine::ui::Widget* slots = hud->canvas().root().Find(HudPaths::kSlots);
        ItemSlot* scissors = nullptr;
        for (size_t i = 0; i < slots->childCount(); ++i)
            if (auto* slot = dynamic_cast<ItemSlot*>(slots->GetChild(i));
                slot && slot->GetItem() && slot->GetItem()->Id() == ItemIdentity::Scissors)
                scissors = slot;
        ASSERT_NE(scissors, nullptr) << "the scissors have a slot";
        TapOn(*scissors);
        Run(0.1f);
        Tap(HudPaths::kInteract);
        Run(0.1f);
    }
    // What the character's figure is drawn doing now.
    static engine::FigureMotion Motion(const NpcPatrol& character) {
        const auto* figure = character.gameObject().GetComponent<engine::FigureRenderer>();
        return figure->model->MotionFor(figure->animator.Get()->currentState());
    }
    bool OnTheWalkSurface(Vector3 at) {
        const std::optional<Vector3> nearest = Nav().mesh()->NearestPoint(at);
        return nearest && Flat(*nearest, at) < 0.5f;
    }

    UIManager* hud = nullptr;
};

TEST_F(ClassmateSchoolTest, PlaytimeCatchesAPlayerWalkingUpToHerAndFiveJumpsOnTheHudLetHerWalkOn) {
    Playtime* playtime = WalkUpToPlaytime();
    ASSERT_FALSE(HasFailure());
    EXPECT_LT(Vector3::Distance(Feet(), playtime->Position()), 4.f);
    EXPECT_TRUE(Shows(HudPaths::kJump));

    // Held in the game: walking does nothing (once the step under way is done).
    Run(0.1f);
    const Vector3 caughtAt = Feet();
    Walk(true);
    Run(1.f);
    Walk(false);
    EXPECT_LT(Flat(Feet(), caughtAt), 0.01f);
    Vector3 toHer = playtime->Position() - Feet();
    toHer.y = 0;
    EXPECT_GT(Vector3::Dot(View().forward(), toHer.Normalized()), 0.99f) << "the view turned to her";
    EXPECT_EQ(Motion(*playtime), engine::FigureMotion::Jump) << "she skips";

    const Vector3 gameAt = playtime->Position();
    for (int jump = 0; jump < 5; ++jump) {
        EXPECT_LT(Vector3::Distance(playtime->Position(), gameAt), 0.01f) << "she stands still for the game";
        Tap(HudPaths::kJump);
        Run(1.05f);
    }
    EXPECT_EQ(GameplayCore::PlaytimeTimes(), 0);
    EXPECT_FALSE(Shows(HudPaths::kJump));
    Run(3.f);
    EXPECT_GT(Vector3::Distance(playtime->Position(), gameAt), 3.f) << "she walks on";
    EXPECT_EQ(Motion(*playtime), engine::FigureMotion::Walk);
}

TEST_F(ClassmateSchoolTest, ScissorsFromTheHudCutPlaytimesRopeAfterTwoJumps) {
    Playtime* playtime = WalkUpToPlaytime();
    ASSERT_FALSE(HasFailure());
    for (int jump = 0; jump < 2; ++jump) {
        Tap(HudPaths::kJump);
        Run(1.05f);
    }
    ASSERT_EQ(GameplayCore::PlaytimeTimes(), 3);

    const float before = engine::Time::time();
    UseScissorsFromTheHud();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(GameplayCore::PlaytimeTimes(), 0);
    EXPECT_TRUE(playtime->IsRopeCutted());
    EXPECT_GT(Playtime::LastPlayTime(), before + 60) << "no game for 60 s from the cut";
    EXPECT_LE(Playtime::LastPlayTime(), engine::Time::time() + 60);
    EXPECT_FALSE(Shows(HudPaths::kJump));
}

TEST_F(ClassmateSchoolTest, FirstPrizePinsAWaitingPlayerAgainstAWallOfTheSchoolAndLetsGoAfter5s) {
    FirstPrize* firstPrize = WaitForFirstPrizesPin();
    ASSERT_FALSE(HasFailure());
    const float pushedAt = engine::Time::time();
    Run(1.f);  // his step to the wall is over
    EXPECT_EQ(Motion(*firstPrize), engine::FigureMotion::Reach) << "he hugs";

    // The player stands between him and the wall, with the wall close behind.
    const Vector3 wallward = firstPrize->transform().forward();
    engine::RaycastHit hit;
    const Vector3 knees = Feet() + Vector3::up() * 0.5f;
    ASSERT_TRUE(engine::Physics::Raycast(knees, wallward, hit, 100, GlobalData::Instance()->obstacleLayer));
    EXPECT_LT(hit.distance, 3.f);
    EXPECT_TRUE(OnTheWalkSurface(Feet())) << "pinned inside the school, not in a wall";

    const Vector3 pinnedAt = Feet();
    Walk(true);
    ASSERT_TRUE(RunUntil(5.f, [&] { return !PlayerController::Instance()->IsLocking(); }));
    EXPECT_NEAR(engine::Time::time() - pushedAt, 5.f, 0.1f);
    EXPECT_LT(Flat(Feet(), pinnedAt), 0.01f) << "held still all along";
    Run(1.f);
    Walk(false);
    EXPECT_GT(Vector3::Distance(Feet(), pinnedAt), 1.f) << "free to walk again";
    EXPECT_NE(Motion(*firstPrize), engine::FigureMotion::Reach) << "he let go";
}

TEST_F(ClassmateSchoolTest, ScissorsFromTheHudFreeAPinnedPlayerAtOnceAndSpinFirstPrize) {
    FirstPrize* firstPrize = WaitForFirstPrizesPin();
    ASSERT_FALSE(HasFailure());
    Run(1.f);

    UseScissorsFromTheHud();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(PlayerController::Instance()->IsLocking()) << "free at once";
    EXPECT_FALSE(firstPrize->IsKabedon());
    EXPECT_TRUE(firstPrize->IsSpinning());
}

}  // namespace
