#pragma once
// A started ServiceManager over simulated SDKs the test controls: start-up and
// loads answer at once or after a short latency, every load is filled unless
// the test says otherwise, and advertisements run 5 s of real time.
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/AdMediationSdk.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/services/ScriptedAdViewer.h"
#include "game/services/ServiceManager.h"
#include "tests/engine/services/ServicesJsonLines.h"
#include "tests/support/TestEngine.h"

namespace testing_support {

class ServicesTestBed : public EngineTest {
  protected:
    static constexpr float kLatency = 0.25f;
    static constexpr float kAdSeconds = 5;

    ServicesTestBed() {
        engine::AdNetworkSettings settings;
        settings.networks = {"Net"};
        for (engine::AdFormatSettings& f : settings.formats) f = {1, kLatency, kLatency, kAdSeconds, 0.015};
        sdk_ = &eng().AddSystem(std::make_unique<engine::AdMediationSdk>(settings));
        sdk_->SetViewer(engine::ScriptedAdViewer::WatchToEnd());
    }

    // Creates the manager on the persistent object and runs its start-up.
    game::ServiceManager& Start() {
        auto* manager = Make("Global")->AddComponent<game::ServiceManager>();
        manager->Init();
        return *manager;
    }
    engine::AdFormatSettings& Format(engine::AdFormat format) { return sdk_->settings().format(format); }
    void SetViewer(std::unique_ptr<engine::AdViewer> viewer) { sdk_->SetViewer(std::move(viewer)); }

    // Frames until the analytics check has answered (it runs on a worker thread).
    void WaitForAnalytics() {
        for (int i = 0; i < 1000 && !game::ServiceManager::IsAnalyticsReady() &&
                        !game::ServiceManager::failedInitAnalytics;
             ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step(0.001f);
        }
    }
    std::vector<nlohmann::ordered_json> AnalyticsRecords() {
        return ReadJsonLines(dataFolder() / "analytics.jsonl");
    }
    std::vector<std::string> AnalyticsEventNames() {
        std::vector<std::string> names;
        for (auto& record : AnalyticsRecords()) names.push_back(record["event"]);
        return names;
    }

    engine::AdMediationSdk* sdk_;
};

}  // namespace testing_support
