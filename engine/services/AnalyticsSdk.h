#pragma once
// The analytics SDK, simulated with the shape of the real thing: before use it
// checks (and where it can, fixes) what it depends on, on a worker thread, and
// reports the outcome back on the main thread from its Frame(). Once available,
// events go to analytics.jsonl in the data folder; nothing is sent anywhere.
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/services/AnalyticsParameter.h"
#include "engine/services/JsonLinesFile.h"

namespace engine {

enum class DependencyStatus {
    Available,
    UnavailablePermission,  // the data folder cannot be created or written
};

std::string_view DependencyStatusName(DependencyStatus status);

// The handle of the analytics app, present once the dependencies are available.
struct AnalyticsApp {
    std::string name;
};

class AnalyticsSdk final : public EngineSystem {
  public:
    explicit AnalyticsSdk(std::filesystem::path folder);
    ~AnalyticsSdk() override;

    static AnalyticsSdk* Current();

    // Runs the check on a worker thread; `done` runs on the main thread, in a
    // later Frame(). A second call while a check runs waits for the same one.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    // Present once a check reported Available.
    std::optional<AnalyticsApp> DefaultApp() const;

    // Writes one event; refused (and logged) before the SDK is available.
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters = {});

    const std::filesystem::path& eventsFile() const { return events_.path(); }

    void Frame() override;

  private:
    static DependencyStatus CheckFolder(const std::filesystem::path& folder);

    std::filesystem::path folder_;
    JsonLinesFile events_;
    bool available_ = false;
    bool writeFailureLogged_ = false;
    std::vector<std::function<void(DependencyStatus)>> waiting_;
    std::thread worker_;
    std::mutex mutex_;
    std::optional<DependencyStatus> finished_;  // set by the worker, taken by Frame()
};

}  // namespace engine
