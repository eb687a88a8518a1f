/*
 * Checks the advertisement settings from the content file to the running SDK. The shipped file has
 * to load with sensible values, and copies of it with one fault each have to be refused with an
 * exact message. Starting the service manager has to install and initialise an SDK with the file's
 * settings, and the settings have to follow the content folder when it is moved.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/content/ContentFolder.h"
#include "engine/core/Log.h"
#include "engine/services/AdMediationSdk.h"
#include "game/services/AdConfig.h"
#include "game/services/ServiceManager.h"
#include "tests/support/TestEngine.h"

using namespace game;
using engine::AdFormat;

TEST(ServicesAdConfig, TheShippedFileLoadsWithTheKeyAndTheAndroidUnitsForEveryPlatform) {
    auto loaded = AdConfig::Load();
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    const AdConfig& config = loaded.value();
    std::string banner, inter, reward, appOpen, key;
    // Fills the five strings by reference with what the running platform should use; the checks
    // below expect the Android units wherever the test runs.
    config.OnChangeAdsConfig(banner, inter, reward, appOpen, key);
    EXPECT_FALSE(key.empty());
    EXPECT_EQ(key, config.MediationSdkKey);
    EXPECT_EQ(inter, config.AndroidInter());
    EXPECT_EQ(reward, config.AndroidReward());
    EXPECT_EQ(banner, config.AndroidBanner());
    EXPECT_EQ(appOpen, config.AndroidAppOpenAds());
    for (const auto& f : config.network.formats) {
        EXPECT_GE(f.fillRate, 0.f);
        EXPECT_LE(f.fillRate, 1.f);
        EXPECT_LE(f.minLatency, f.maxLatency);
    }
}

struct BrokenAdFile {
    const char* change;  // a JSON merge patch over the shipped file
    // The full error text, compared as a whole: file, path of the field, then the rule. Rewording
    // a rule in the reader means changing it here too.
    const char* message;
};

TEST(ServicesAdConfig, ABrokenFileIsRefusedNamingTheFieldAndTheRule) {
    const std::string original = [] {
        std::ifstream in(std::filesystem::path(SH_CONTENT_DIR) / "ads.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    // In a merge patch, null removes a field, an array replaces the old one whole, and objects are
    // merged field by field. So the second case tests a missing field, and a latency of [2, 1]
    // leaves the other banner settings as shipped. The last case adds "fillrate" beside the real
    // "fillRate", as JSON names are case-sensitive.
    const BrokenAdFile cases[] = {
        {R"({"MediationSdkKey": ""})", "ads.json: MediationSdkKey: the SDK key must not be empty"},
        {R"({"Android_Inter": null})", "ads.json: Android_Inter: required field is missing"},
        {R"({"simulation": {"rewarded": {"fillRate": 1.5}}})",
         "ads.json: simulation.rewarded.fillRate: expected a chance from 0 to 1"},
        {R"({"simulation": {"banner": {"latency": [2, 1]}}})",
         "ads.json: simulation.banner.latency: expected [min, max] seconds with 0 <= min <= max <= 60"},
        {R"({"AdTimeDelay": -5})", "ads.json: AdTimeDelay: must be from 0 to 3600 seconds"},
        {R"({"simulation": {"rewarded": {"adSeconds": 1e9}}})",
         "ads.json: simulation.rewarded.adSeconds: expected more than 0 and at most 60 seconds"},
        {R"({"simulation": {"rewarded": {"latency": [0, 86400]}}})",
         "ads.json: simulation.rewarded.latency: expected [min, max] seconds with 0 <= min <= max <= 60"},
        {R"({"simulation": {"networks": []}})",
         "ads.json: simulation.networks: expected at least one network name"},
        {R"({"simulation": {"interstitial": {"fillrate": 1}}})",
         "ads.json: simulation.interstitial.fillrate: unknown field"},
    };
    for (const BrokenAdFile& c : cases) {
        SCOPED_TRACE(c.change);
        // Parsed again for each case, so that one case's fault does not carry over into the next.
        nlohmann::json document = nlohmann::json::parse(original);
        document.merge_patch(nlohmann::json::parse(c.change));
        auto reader = engine::ContentReader::FromText("ads.json", document.dump());
        // The patched text is still valid JSON, so the refusal has to come from AdConfig::Read and
        // not from the parser.
        ASSERT_TRUE(reader.ok());
        auto config = AdConfig::Read(reader.value());
        ASSERT_FALSE(config.ok());
        EXPECT_EQ(config.error().message, c.message);
    }
}

namespace {
class ServicesAdStartTest : public testing_support::EngineTest {};
}  // namespace

TEST_F(ServicesAdStartTest, WithoutAnInstalledSdkStartUpInstallsOneFromTheContentFile) {
    // The capture has to exist before Init runs, or the line logged during start-up would be
    // missed.
    engine::Log::Capture log;
    Make("Global")->AddComponent<ServiceManager>()->Init();
    engine::AdMediationSdk* sdk = engine::AdMediationSdk::Current();
    ASSERT_NE(sdk, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Ads: initialised"));
    // Initialising takes some time after Init returns, so frames have to run before the SDK is
    // asked.
    Run(2.f);
    EXPECT_TRUE(sdk->IsInitialized()) << "started with the key from the file";
    auto shipped = AdConfig::Load();
    ASSERT_TRUE(shipped.ok());
    // Compares a simulation setting of the running SDK with a fresh load of the file, to show that
    // more than the key was handed over.
    EXPECT_FLOAT_EQ(sdk->settings().format(AdFormat::Rewarded).fillRate,
                    shipped.value().network.format(AdFormat::Rewarded).fillRate);
}

// The ad settings come from the same content folder as every other file.
TEST(ServicesAdConfig, TheContentFolderSettingMovesTheAdSettingsToo) {
    testing_support::TempFolder elsewhere;
    nlohmann::json ads = nlohmann::json::parse(std::ifstream(engine::ContentFolder::Path() / "ads.json"));
    ads["MediationSdkKey"] = "key-from-elsewhere";
    // The temporary stream is closed at the end of this statement, so the file is completely
    // written before Load reads it.
    std::ofstream(elsewhere.path() / "ads.json") << ads.dump();
    engine::ContentFolder::SetOverride(elsewhere.path());
    auto loaded = AdConfig::Load();
    // Reset before the ASSERT, which leaves the test on failure: the override is shared by the
    // whole process and would otherwise point later tests at the temporary folder.
    engine::ContentFolder::SetOverride({});
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    EXPECT_EQ(loaded.value().MediationSdkKey, "key-from-elsewhere");
}
