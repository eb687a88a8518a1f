/*
 * These tests run the analytics and attribution services against real files in the test's data
 * folder. The analytics tests install the service in a running engine, start its dependency check,
 * and step frames until the callback has filled an optional. After that they log events and read
 * the record file back. The attribution test needs no engine frames: it builds its object directly
 * and looks at the file as soon as the call returns. Failures are provoked through the file
 * system, with a regular file where a folder is expected and a link to a full device.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/services/AttributionSdk.h"
#include "tests/engine/services/ServicesJsonLines.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using testing_support::ReadJsonLines;

namespace {
class AnalyticsSdkTest : public testing_support::EngineTest {
  protected:
    // The engine takes ownership, so the returned reference is good only as long as the engine
    // keeps the system.
    AnalyticsSdk& Install(const std::filesystem::path& folder) {
        return eng().AddSystem(std::make_unique<AnalyticsSdk>(folder));
    }
    // Frames until the worker's answer has been handed over.
    void WaitFor(const std::optional<DependencyStatus>& status) {
        // Gives up after 500 rounds of at least 2 ms, about a second, without failing the test.
        // The caller has to check the status itself. The reference sees the change because the
        // callback writes the same optional.
        for (int i = 0; i < 500 && !status; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Step(0.016f);
        }
    }
};
}  // namespace

TEST_F(AnalyticsSdkTest, TheDependencyCheckAnswersOnTheMainThreadAndEventsKeepTheirParameterOrder) {
    AnalyticsSdk& sdk = Install(dataFolder() / "fresh");  // missing: the check creates it
    std::optional<DependencyStatus> status;
    std::thread::id answeredOn;
    sdk.CheckAndFixDependenciesAsync([&](DependencyStatus s) {
        status = s;
        answeredOn = std::this_thread::get_id();
    });
    EXPECT_FALSE(status) << "the answer never comes inside the call";
    EXPECT_FALSE(sdk.DefaultApp());
    WaitFor(status);
    ASSERT_EQ(status, DependencyStatus::Available);
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    ASSERT_TRUE(sdk.DefaultApp());

    // The names are deliberately not in alphabetical order: a sorted object would come out as
    // alpha, count, zeta.
    const AnalyticsParameter params[] = {{"zeta", std::string("z")}, {"alpha", 1.5}, {"count", int64_t{3}}};
    sdk.LogEvent("first", params);
    sdk.LogEvent("second");
    auto records = ReadJsonLines(dataFolder() / "fresh" / "analytics.jsonl");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["event"], "first");
    // Comparing the dumped text checks the order and the number format together, so 3 must not
    // become 3.0.
    EXPECT_EQ(records[0]["params"].dump(), R"({"zeta":"z","alpha":1.5,"count":3})");
    EXPECT_TRUE(records[0]["time"].is_string());
    EXPECT_EQ(records[1]["event"], "second");
    EXPECT_TRUE(records[1]["params"].empty());
}

TEST_F(AnalyticsSdkTest, AnUnwritableFolderReportsAProblemAndNothingIsWritten) {
    const auto blocker = dataFolder() / "not-a-folder";
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // service is installed.
    std::ofstream(blocker) << "x";
    AnalyticsSdk& sdk = Install(blocker / "data");
    std::optional<DependencyStatus> status;
    sdk.CheckAndFixDependenciesAsync([&](DependencyStatus s) { status = s; });
    WaitFor(status);
    EXPECT_EQ(status, DependencyStatus::UnavailableStorage) << "a file in the way is no permission problem";
    EXPECT_FALSE(sdk.DefaultApp());
    // The capture starts after the check, so the warning found below must come from LogEvent.
    Log::Capture log;
    sdk.LogEvent("dropped");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not available"));
    EXPECT_FALSE(std::filesystem::exists(sdk.eventsFile()));
}

TEST_F(AnalyticsSdkTest, AFullDiskIsReportedAsSuchNotAsAPermission) {
    // The check's probe file leads to /dev/full, which takes no byte.
    const auto folder = dataFolder() / "full";
    std::filesystem::create_directories(folder);
    // The link can be opened, but a write through it fails with the system's "no space" error,
    // whose text the reason must carry.
    std::filesystem::create_symlink("/dev/full", folder / ".analytics-check");
    AnalyticsSdk& sdk = Install(folder);
    std::optional<DependencyStatus> status;
    sdk.CheckAndFixDependenciesAsync([&](DependencyStatus s) { status = s; });
    WaitFor(status);
    EXPECT_EQ(status, DependencyStatus::UnavailableStorage);
    EXPECT_NE(sdk.unavailableReason().find("No space left on device"), std::string::npos)
        << sdk.unavailableReason();
}

TEST_F(AnalyticsSdkTest, RevenueRecordsGoToTheirOwnFileAndAFailedWriteIsReported) {
    AttributionSdk sdk(dataFolder());
    std::string error;
    ASSERT_TRUE(sdk.TrackAdRevenue({"source", 0.25, "USD", "Net", "revive", "unit-1"}, error)) << error;
    auto records = ReadJsonLines(dataFolder() / "revenue.jsonl");
    ASSERT_EQ(records.size(), 1u);
    // The time differs on each run; without it, the rest of the record can be compared as exact
    // text, key order included.
    records[0].erase("time");
    EXPECT_EQ(
        records[0].dump(),
        R"({"source":"source","revenue":0.25,"currency":"USD","network":"Net","placement":"revive","adUnit":"unit-1"})");

    const auto blocker = dataFolder() / "file";
    std::ofstream(blocker) << "x";
    AttributionSdk broken(blocker);
    EXPECT_FALSE(broken.TrackAdRevenue({"source", 1, "USD", "", "", ""}, error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
}
