/*
 * Drives the analytics side of ServiceManager against simulated SDKs and checks the JSON lines
 * that end up in the data folder. Each test gets a manager started, through Start() or through
 * GlobalData, then steps frames in WaitForAnalytics until the start-up check has succeeded or
 * failed, since that answer comes from a worker thread. Events logged before the answer wait in a
 * queue that the outcome either writes out or drops.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "game/run/GameplayCore.h"
#include "game/run/GlobalData.h"
#include "game/services/AnalyticsEventLogger.h"
#include "tests/game/services/ServicesTestBed.h"

using namespace game;
using testing_support::ReadJsonLines;

namespace {
class ServicesAnalyticsTest : public testing_support::ServicesTestBed {};
}  // namespace

TEST_F(ServicesAnalyticsTest, EventsMadeBeforeTheServiceIsReadyArriveInOrderThenGoStraightThrough) {
    Start();
    auto* logger = Make("Button")->AddComponent<AnalyticsEventLogger>();
    logger->eventName = "settings_opened";
    // Direct calls and the logger component are mixed on purpose: the names expected below show
    // that both feed one queue, in call order.
    ServiceManager::TryLog("notebook_collected", "count", 1);
    ServiceManager::TryLog("use_item", "item", std::string("Soda"));
    logger->LogEvent();
    ServiceManager::TryLog("revive");
    EXPECT_FALSE(ServiceManager::IsAnalyticsReady());
    EXPECT_TRUE(AnalyticsRecords().empty()) << "waiting for the service";

    WaitForAnalytics();
    ASSERT_TRUE(ServiceManager::IsAnalyticsReady());
    ServiceManager::TryLog("lose_data", "collected_note", 2);
    // No frame is stepped after the last TryLog, so the fifth record has to be written within that
    // call.
    auto records = AnalyticsRecords();
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(AnalyticsEventNames(), (std::vector<std::string>{"notebook_collected", "use_item",
                                                               "settings_opened", "revive", "lose_data"}));
    EXPECT_EQ(records[0]["params"].dump(), R"({"count":1})");
    EXPECT_EQ(records[1]["params"].dump(), R"({"item":"Soda"})");
    EXPECT_EQ(records[4]["params"].dump(), R"({"collected_note":2})");
}

TEST_F(ServicesAnalyticsTest, AfterAFailedStartNoEventArrivesEver) {
    const auto blocker = dataFolder() / "blocked";
    std::ofstream(blocker) << "x";
    // A path below a regular file cannot become a folder, so this SDK's start-up check fails.
    eng().AddSystem(std::make_unique<engine::AnalyticsSdk>(blocker / "data"));
    engine::Log::Capture log;
    Start();
    ServiceManager::TryLog("queued_before");
    // The wait also ends on failedInitAnalytics, so a failed start does not use up all of its 1000
    // turns.
    WaitForAnalytics();
    ASSERT_TRUE(ServiceManager::failedInitAnalytics);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UnavailableStorage (cannot make "));
    ServiceManager::TryLog("after");
    // A further second of frames gives a late write the chance to show itself before the file is
    // looked for.
    Run(1.f);
    EXPECT_FALSE(ServiceManager::IsAnalyticsReady());
    EXPECT_FALSE(std::filesystem::exists(blocker / "data" / "analytics.jsonl"));
    EXPECT_TRUE(ServiceManager::waitingEvents.empty()) << "the queued event is dropped, not kept";
}

TEST_F(ServicesAnalyticsTest, EveryPaidImpressionIsLoggedWithItsSixParametersAndRecordedForAttribution) {
    Start();
    WaitForAnalytics();
    // Four seconds is well beyond the test bed's 0.25 s latencies, so a rewarded advertisement is
    // loaded when ShowReward asks for one.
    Run(4.f);
    ASSERT_TRUE(ServiceManager::ShowReward([](bool) {}));
    Run(kAdSeconds + 0.5f);

    std::vector<nlohmann::ordered_json> impressions;
    // The file also holds reward_shown, so the impressions are picked out before they are counted.
    for (auto& record : AnalyticsRecords())
        if (record["event"] == "ad_impression") impressions.push_back(record["params"]);
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0].dump(),
              R"({"ad_platform":"SchoolMediation","ad_source":"Net","ad_unit_name":"android-reward-main",)"
              R"("ad_format":"REWARDED","value":0.015,"currency":"USD"})");
    EXPECT_EQ(AnalyticsEventNames(), (std::vector<std::string>{"reward_shown", "ad_impression"}));

    auto revenue = ReadJsonLines(dataFolder() / "revenue.jsonl");
    ASSERT_EQ(revenue.size(), 1u);
    // The time differs from run to run; without it the rest can be compared as exact text, key
    // order included.
    revenue[0].erase("time");
    EXPECT_EQ(revenue[0].dump(), R"({"source":"source","revenue":0.015,"currency":"USD","network":"Net",)"
                                 R"("placement":"","adUnit":"android-reward-main"})");
}

TEST_F(ServicesAnalyticsTest, GlobalDataStartsTheServicesAndTheRunsEventsReachTheFile) {
    ServiceManager* manager = nullptr;
    engine::Instantiate(engine::Prefab{"Global", [&](engine::GameObject& go) {
                                           manager = go.AddComponent<ServiceManager>();
                                           // The field is set while the object is still being
                                           // built, so GlobalData already has its manager when it
                                           // wakes.
                                           go.AddComponent<GlobalData>()->serviceManager = manager;
                                       }});
    ASSERT_EQ(ServiceManager::Instance, manager) << "GlobalData started it";
    WaitForAnalytics();
    // Clearing first makes this the run's first notebook, hence a count of 1; clearing again keeps
    // it out of later tests.
    GameplayCore::Clear();
    GameplayCore::CollectNotebook();
    GameplayCore::Clear();
    auto records = AnalyticsRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["event"], "notebook_collected");
    EXPECT_EQ(records[0]["params"].dump(), R"({"count":1})");

    // Both statics outlive the object, so they have to be reset when the step carries out the
    // destruction.
    engine::Destroy(&manager->gameObject());
    Step(0.016f);
    EXPECT_EQ(ServiceManager::Instance, nullptr);
    EXPECT_EQ(ServiceManager::adProvider, nullptr) << "nothing calls into a manager that is gone";
}
