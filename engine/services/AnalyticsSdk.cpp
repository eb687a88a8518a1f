/*
 * Tests whether the data folder can be written and, once a test has succeeded, appends events to a
 * JSON-lines file in it. A request queues its callback and starts the test; the result crosses to
 * the main thread through finished_, guarded by mutex_. Frame() takes that result, updates the
 * availability that DefaultApp() and LogEvent() depend on, and only then runs the queued
 * callbacks.
 */
#include "engine/services/AnalyticsSdk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Workers.h"

namespace engine {

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableStorage:
            return "UnavailableStorage";
    }
    return "Unknown";
}

AnalyticsSdk::AnalyticsSdk(std::filesystem::path folder)
    : folder_(std::move(folder)), events_(folder_ / "analytics.jsonl") {}

// The worker reaches mutex_ and finished_ through this, so it must end before the members are
// destroyed. Destroying a std::thread that is still joinable would also terminate the program.
AnalyticsSdk::~AnalyticsSdk() {
    if (worker_.joinable()) worker_.join();
}

AnalyticsSdk* AnalyticsSdk::Current() {
    return Engine::HasInstance() ? Engine::Instance().GetSystem<AnalyticsSdk>() : nullptr;
}

AnalyticsSdk::CheckResult AnalyticsSdk::CheckFolder(const std::filesystem::path& folder) {
    // Only a refusal by the system is a permission problem; a full or
    // read-only disk must say so, or a player is sent looking for a setting
    // that does not exist.
    auto failed = [](int error, const std::string& what) {
        // For example, EACCES from open() becomes UnavailablePermission, while ENOSPC from writing
        // the probe becomes UnavailableStorage.
        const DependencyStatus status = error == EACCES || error == EPERM
                                            ? DependencyStatus::UnavailablePermission
                                            : DependencyStatus::UnavailableStorage;
        return CheckResult{status, what + ": " + std::strerror(error)};
    };
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return failed(ec.value(), "cannot make " + folder.string());
    const std::filesystem::path probe = folder / ".analytics-check";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failed(errno, "cannot write " + probe.string());
    const bool written = ::write(fd, "ok", 2) == 2 && ::fsync(fd) == 0;
    // Saved at once, because close() and remove() can both change errno.
    const int error = errno;
    ::close(fd);
    std::filesystem::remove(probe, ec);
    if (!written) return failed(error, "cannot write " + probe.string());
    return {DependencyStatus::Available, {}};
}

void AnalyticsSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    waiting_.push_back(std::move(done));
    // The thread stays joinable until Frame() joins it, so a call that comes after the check has
    // ended but before its result is taken joins the same wait.
    if (worker_.joinable()) return;  // the running check answers this caller too
    if (!HasThreads()) {
        // Answered on the next frame all the same, as a thread's check would be.
        CheckResult result = CheckFolder(folder_);
        std::lock_guard lock(mutex_);
        finished_ = std::move(result);
        return;
    }
    worker_ = std::thread([this, folder = folder_] {
        CheckResult result = CheckFolder(folder);
        std::lock_guard lock(mutex_);
        finished_ = std::move(result);
    });
}

std::optional<AnalyticsApp> AnalyticsSdk::DefaultApp() const {
    if (!available_) return std::nullopt;
    return AnalyticsApp{"[DEFAULT]"};
}

void AnalyticsSdk::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    if (!available_) {
        Log::Warning("Analytics: event '" + std::string(name) + "' refused, the SDK is not available");
        return;
    }
    // Parameters keep the order they were given in; a repeated name keeps its first position but
    // takes the last value.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& p : parameters)
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    std::string error;
    if (events_.Append({{"event", name}, {"params", params}}, error)) {
        writeFailureLogged_ = false;
    } else if (!writeFailureLogged_) {
        // Once per run of failures: a full disk must not flood the log.
        writeFailureLogged_ = true;
        Log::Error("Analytics: " + error + "; events are dropped until it can be written");
    }
}

void AnalyticsSdk::Frame() {
    std::optional<CheckResult> result;
    {
        std::lock_guard lock(mutex_);
        result.swap(finished_);
    }
    if (!result) return;
    // Storing the result is the thread's last work, so this join hardly waits. It also leaves
    // worker_ non-joinable, which is what allows a later call to start a new check.
    if (worker_.joinable()) worker_.join();
    available_ = result->status == DependencyStatus::Available;
    unavailableReason_ = std::move(result->reason);
    std::vector<std::function<void(DependencyStatus)>> callers;
    // Swapped out before the loop because a callback may request another check, which would
    // otherwise grow the vector being iterated.
    callers.swap(waiting_);
    for (auto& done : callers)
        if (done) done(result->status);
}

}  // namespace engine
