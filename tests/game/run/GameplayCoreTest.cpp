#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/SignalHub.h"
#include "game/items/Inventory.h"
#include "game/run/GameDesign.h"
#include "game/run/GameplayCore.h"
#include "game/run/PatrolNode.h"
#include "tests/game/services/ServicesTestBed.h"
#include "tests/game/support/RunFakes.h"
#include "tests/support/TestEngine.h"

using namespace game;
using testing_support::FakeHud;
using testing_support::SignalLog;

namespace {

class GameplayCoreTest : public testing_support::ServicesTestBed {
  protected:
    GameplayCoreTest() {
        GameplayCore::GameMode = 0;
        log = Make("log")->AddComponent<SignalLog>();
        core = Make("GameplayCore")->AddComponent<GameplayCore>();
        others = Make("others");
        // Switched off at first, so that a test can see the first wrong answer switch it on.
        others->SetActive(false);
        core->otherCharacterContainer = others;
    }

    // Brings in what the run waits for and lets it start.
    void StartRun() {
        testing_support::MakeGlobalData();
        hud = Make("hud")->AddComponent<FakeHud>();
        core->hud.Set(hud);
        Step(0.016f);
        log->heard.clear();
    }

    std::vector<engine::GameObject*> Group(const std::string& name, int size) {
        std::vector<engine::GameObject*> group;
        for (int i = 0; i < size; ++i) group.push_back(Make(name + std::to_string(i)));
        return group;
    }
    static int CountActive(const std::vector<engine::GameObject*>& group) {
        return static_cast<int>(
            std::count_if(group.begin(), group.end(), [](auto* o) { return o->activeSelf(); }));
    }

    SignalLog* log;
    GameplayCore* core;
    engine::GameObject* others;
    FakeHud* hud = nullptr;
};

std::vector<GameplayCore::ObjectRef> Refs(const std::vector<engine::GameObject*>& objects) {
    return {objects.begin(), objects.end()};
}

}  // namespace

TEST_F(GameplayCoreTest, TheRunStartsOnlyOnceTheConfigurationAndTheHudAreThere) {
    engine::Time::SetTimeScale(0);
    Step(0.016f, 3);
    EXPECT_EQ(std::count(log->heard.begin(), log->heard.end(), "GameInited"), 0);
    EXPECT_EQ(GameplayCore::Instance(), core);

    testing_support::MakeGlobalData();
    Step(0.016f, 2);
    EXPECT_EQ(std::count(log->heard.begin(), log->heard.end(), "GameInited"), 0) << "still no HUD";

    hud = Make("hud")->AddComponent<FakeHud>();
    core->hud.Set(hud);
    Step(0.016f, 3);
    EXPECT_EQ(std::count(log->heard.begin(), log->heard.end(), "GameInited"), 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.f) << "no advertisement on screen, so play goes on";
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);

    SignalHub::OnAdsFailedToShown.Invoke();
    ASSERT_EQ(hud->notices.size(), 1u);
    EXPECT_EQ(hud->notices[0], (std::pair<std::string, float>{"No ads available now!", 2.f}));
}

TEST_F(GameplayCoreTest, AHudHandedOverWaitsForItsStartBeforeTheRunStarts) {
    testing_support::MakeGlobalData();
    hud = Make("hud")->AddComponent<FakeHud>();
    hud->started = false;  // built with the scene, not yet listening to the run's signals
    core->hud.Set(hud);
    Step(0.016f, 3);
    EXPECT_EQ(std::count(log->heard.begin(), log->heard.end(), "GameInited"), 0);

    hud->started = true;
    Step(0.016f, 2);
    EXPECT_EQ(std::count(log->heard.begin(), log->heard.end(), "GameInited"), 1);
}

TEST_F(GameplayCoreTest, UnderTheLoadingAdTheRunLeavesTheTimeScaleAloneAndTimesFromTheResume) {
    Start();
    Run(1.f);
    // This callback is what sets time going again; a run that starts under the advertisement must
    // not do it earlier.
    ServiceManager::ShowInter([] { engine::Time::SetTimeScale(1); });
    ASSERT_TRUE(sdk_->IsShowingAd());
    engine::Time::SetTimeScale(0);  // the scene change waits for the interstitial
    StartRun();
    Run(1.f);
    EXPECT_EQ(engine::Time::timeScale(), 0.f) << "the run leaves the time scale to the advertisement";
    // Scaled time stands still while the scale is zero, so this is the moment from which play
    // should be timed.
    const float frozenAt = engine::Time::time();

    Run(kAdSeconds);
    ASSERT_EQ(engine::Time::timeScale(), 1.f) << "the advertisement's callback";
    EXPECT_NEAR(GameplayCore::gameStartTime, frozenAt, 0.05f)
        << "the time under the advertisement is not play";
}

TEST_F(GameplayCoreTest, ClearResetsTheRunAndAnnouncesItInOrder) {
    StartRun();
    GameplayCore::DoWrong();
    GameplayCore::CollectNotebook();
    GameplayCore::Lose();
    Inventory::shortTermItemList[ItemIdentity::Soda] = 2;
    // The calls above announce themselves too; emptying the log leaves only the signals of Clear
    // for the ordered comparison.
    log->heard.clear();

    GameplayCore::Clear();
    EXPECT_EQ(log->heard,
              (std::vector<std::string>{"DetentionTimeChange", "PlaytimeTimesChange", "Kabedoned",
                                        "PhoneRing", "ItemCollectedUpdate", "NotebookCollected"}));
    EXPECT_EQ(GameplayCore::WrongCount(), 0);
    EXPECT_EQ(GameplayCore::CollectedNotebookCount(), 0);
    EXPECT_FALSE(GameplayCore::IsLose());
    EXPECT_TRUE(Inventory::shortTermItemList.empty());
}

TEST_F(GameplayCoreTest, WrongAnswersCountWakeTheOtherCharactersAndNotebooksAreLogged) {
    StartRun();
    GameplayCore::DoWrong();
    // Checked before the second wrong answer, since the first is already enough to wake them.
    EXPECT_TRUE(others->activeSelf());
    GameplayCore::DoWrong();
    EXPECT_EQ(GameplayCore::WrongCount(), 2);
    GameplayCore::CollectNotebook();
    EXPECT_EQ(log->heard, (std::vector<std::string>{"Wrong", "Wrong", "NotebookCollected"}));
}

TEST_F(GameplayCoreTest, LoseOnceReviveOnceThenTheSecondLossSticks) {
    Start();
    WaitForAnalytics();
    StartRun();
    GameplayCore::CollectNotebook();
    log->heard.clear();
    engine::Time::SetTimeScale(0);  // the HUD freezes the game on a loss

    GameplayCore::Lose();
    // Losing while already lost changes nothing: the three Lose calls in this test leave two Lose
    // signals and two lose_data records.
    GameplayCore::Lose();
    EXPECT_TRUE(GameplayCore::IsLose());
    EXPECT_FALSE(GameplayCore::IsRevived());

    GameplayCore::Revive();
    EXPECT_FALSE(GameplayCore::IsLose());
    EXPECT_TRUE(GameplayCore::IsRevived());
    EXPECT_EQ(engine::Time::timeScale(), 1.f);

    GameplayCore::Lose();
    EXPECT_TRUE(GameplayCore::IsLose());
    EXPECT_TRUE(GameplayCore::IsRevived()) << "the HUD shows the final screen";
    EXPECT_EQ(log->heard, (std::vector<std::string>{"Lose", "PlayerRevive", "Lose"}));
    auto records = AnalyticsRecords();
    EXPECT_EQ(AnalyticsEventNames(),
              (std::vector<std::string>{"notebook_collected", "lose_data", "revive", "lose_data"}));
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0]["params"].dump(), R"({"count":1})");
    EXPECT_EQ(records[1]["params"].dump(), R"({"collected_note":1})");
}

TEST_F(GameplayCoreTest, WinFreezesTimeClearsTheRunFirstAndHappensOnce) {
    StartRun();
    GameplayCore::CollectNotebook();
    // The loss comes first to show that a win still goes through afterwards and wipes it.
    GameplayCore::Lose();
    log->heard.clear();

    GameplayCore::Win();
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_TRUE(GameplayCore::IsWin());
    EXPECT_FALSE(GameplayCore::IsLose());
    EXPECT_EQ(GameplayCore::CollectedNotebookCount(), 0);
    // Two entries are needed because size() - 2 is unsigned and would wrap round.
    // NotebookCollected is the last signal Clear sends, so finding it right before Win puts the
    // whole clearing ahead of the win.
    ASSERT_GE(log->heard.size(), 2u);
    EXPECT_EQ(log->heard[log->heard.size() - 2], "NotebookCollected");
    EXPECT_EQ(log->heard.back(), "Win");

    log->heard.clear();
    GameplayCore::Win();
    EXPECT_TRUE(log->heard.empty());
}

TEST_F(GameplayCoreTest, EachRandomGroupKeepsExactlyItsCountSwitchedOn) {
    auto ten = Group("ten", 10), none = Group("none", 3), all = Group("all", 2);
    // A count above the group size, 5 of 2, switches on the whole group, and a count of 0 switches
    // on none of it.
    core->randomActiveObject = {{3, Refs(ten)}, {0, Refs(none)}, {5, Refs(all)}};
    // The groups are not reset between seeds, so a later call must also switch off what the one
    // before left on.
    for (uint32_t seed : {1u, 2u, 3u}) {
        engine::Random::SeedForTests(seed);
        core->ActiveRandomObject();
        EXPECT_EQ(CountActive(ten), 3);
        EXPECT_EQ(CountActive(none), 0);
        EXPECT_EQ(CountActive(all), 2);
    }
}

TEST_F(GameplayCoreTest, ABoughtExpulsionRemovesOneClassmateOnce) {
    auto classmates = Group("classmate", 4);
    core->expulsionableList = Refs(classmates);
    eng().prefs().SetInt(GameplayCore::ExpulsionKey, 1);
    StartRun();
    EXPECT_EQ(CountActive(classmates), 3);
    // The fallback of -1 tells a stored 0 from a key that was removed.
    EXPECT_EQ(eng().prefs().GetInt(GameplayCore::ExpulsionKey, -1), 0);
    ASSERT_EQ(hud->notices.size(), 1u);
    EXPECT_EQ(hud->notices[0].first, "Someone has been expelled!");

    // The purchase is used up by now, so a second InitGame over the same list must take nobody
    // else away.
    core->InitGame();  // the next run
    EXPECT_EQ(CountActive(classmates), 3);
}

TEST_F(GameplayCoreTest, AnExpulsionWithNobodyToExpelIsKeptForLater) {
    eng().prefs().SetInt(GameplayCore::ExpulsionKey, 1);
    StartRun();
    // expulsionableList is empty here, so the purchase must stay at 1 and no notice may appear.
    EXPECT_EQ(eng().prefs().GetInt(GameplayCore::ExpulsionKey, 0), 1);
    EXPECT_TRUE(hud->notices.empty());
}

TEST_F(GameplayCoreTest, SoundSettingsMuteRestoreAndSilenceOnlyPlainSources) {
    auto* effect = Make("effect")->AddComponent<engine::AudioSource>();
    engine::GameObject* musicObject = Make("music");
    musicObject->SetTag("Music");
    auto* music = musicObject->AddComponent<engine::AudioSource>();
    engine::GameObject* sleeping = Make("sleeping");
    auto* hidden = sleeping->AddComponent<engine::AudioSource>();
    sleeping->SetActive(false);

    struct Case {
        int muteBgm, muteSfx;
        float volume;
        bool effectsOn;
    };
    // With both muted, the listener volume of 0 does the silencing and the sources stay enabled.
    // Muting only effects keeps the volume at 1 and disables the sources not tagged Music. Muting
    // only music changes neither the volume nor the enabled flag of these sources.
    for (const Case& c :
         {Case{1, 1, 0, true}, Case{0, 0, 1, true}, Case{1, 0, 1, true}, Case{0, 1, 1, false}}) {
        // Both are switched back on before a case, so a disabled source is the work of the
        // ApplySetting call below.
        effect->SetEnabled(true);
        hidden->SetEnabled(true);
        eng().prefs().SetInt(GameplayCore::MuteBGMKey, c.muteBgm);
        eng().prefs().SetInt(GameplayCore::MuteSFXKey, c.muteSfx);
        core->ApplySetting();
        const std::string label = "bgm " + std::to_string(c.muteBgm) + " sfx " + std::to_string(c.muteSfx);
        EXPECT_EQ(engine::AudioListener::volume(), c.volume)
            << label << ": sound comes back once switched on";
        EXPECT_EQ(effect->enabled(), c.effectsOn) << label;
        EXPECT_EQ(hidden->enabled(), c.effectsOn) << label << ": inactive sources too";
        EXPECT_TRUE(music->enabled()) << label;
    }
}

TEST_F(GameplayCoreTest, RoomsAndNotebookTotalsAnswerFromTheScene) {
    engine::GameObject* office = Make("office");
    core->roomPosition.Add(Room::PrincipalOffice, office);
    EXPECT_EQ(core->GetRoomPosition(Room::PrincipalOffice), nullptr) << "mapped at the next load only";
    // Add alone does not reach the lookup; the room is found only after Load.
    core->roomPosition.Load();
    EXPECT_EQ(core->GetRoomPosition(Room::PrincipalOffice), &office->transform());

    GameDesign design;
    EXPECT_EQ(design.TotalNotebookCount(), 7);
    // The mode is read at the time of the call, so the same GameDesign object goes from 7 to 999.
    GameplayCore::GameMode = 1;
    EXPECT_EQ(design.TotalNotebookCount(), 999);
}

TEST_F(GameplayCoreTest, NearestNodeKeepsTheFirstOfEquallyNearOnes) {
    EXPECT_EQ(core->GetNearestNode({}), nullptr);
    EXPECT_EQ(core->GetRandomNode(), nullptr);
    // Seen from (0, 5, 0), the nodes at -2 and 2 are equally far, with a squared distance of 4 +
    // 25 = 29, and the earlier one in the list wins. Seen from 8, the node at 9 is 1 away and the
    // one at 4 is 4 away.
    for (float x : {4.f, -2.f, 2.f, 9.f}) {
        engine::GameObject* object = Make("node");
        object->transform().SetPosition({x, 0, 0});
        core->patrolNodes.emplace_back(object->AddComponent<PatrolNode>());
    }
    EXPECT_EQ(core->GetNearestNode({0, 5, 0}), core->patrolNodes[1].Get());
    EXPECT_EQ(core->GetNearestNode({8, 0, 0}), core->patrolNodes[3].Get());
    engine::Random::SeedForTests(7);
    EXPECT_NE(core->GetRandomNode(), nullptr);
}
