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
    UnavailablePermission,  // the system refuses us the data folder
    UnavailableStorage,     // the folder cannot hold the records: a full or read-only disk, a file in the way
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
    // Why the last check did not report Available, in the system's words
    // ("cannot write /data/.analytics-check: No space left on device").
    const std::string& unavailableReason() const { return unavailableReason_; }

    // Writes one event; refused (and logged) before the SDK is available.
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters = {});

    const std::filesystem::path& eventsFile() const { return events_.path(); }

    void Frame() override;

  private:
    struct CheckResult {
        DependencyStatus status;
        std::string reason;
    };
    static CheckResult CheckFolder(const std::filesystem::path& folder);

    std::filesystem::path folder_;
    JsonLinesFile events_;
    bool available_ = false;
    bool writeFailureLogged_ = false;
    std::vector<std::function<void(DependencyStatus)>> waiting_;
    std::thread worker_;
    std::mutex mutex_;
    std::optional<CheckResult> finished_;  // set by the worker, taken by Frame()
    std::string unavailableReason_;
};

}  // namespace engine
