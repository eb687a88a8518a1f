#include "engine/services/AnalyticsSdk.h"

#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
    }
    return "Unknown";
}

AnalyticsSdk::AnalyticsSdk(std::filesystem::path folder)
    : folder_(std::move(folder)), events_(folder_ / "analytics.jsonl") {}

AnalyticsSdk::~AnalyticsSdk() {
    if (worker_.joinable()) worker_.join();
}

AnalyticsSdk* AnalyticsSdk::Current() {
    return Engine::HasInstance() ? Engine::Instance().GetSystem<AnalyticsSdk>() : nullptr;
}

DependencyStatus AnalyticsSdk::CheckFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path probe = folder / ".analytics-check";
    bool written = false;
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        out << "ok";
        out.flush();
        written = static_cast<bool>(out);
    }
    std::filesystem::remove(probe, ec);
    return written ? DependencyStatus::Available : DependencyStatus::UnavailablePermission;
}

void AnalyticsSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    waiting_.push_back(std::move(done));
    if (worker_.joinable()) return;  // the running check answers this caller too
    worker_ = std::thread([this, folder = folder_] {
        const DependencyStatus status = CheckFolder(folder);
        std::lock_guard lock(mutex_);
        finished_ = status;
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
    std::optional<DependencyStatus> status;
    {
        std::lock_guard lock(mutex_);
        status.swap(finished_);
    }
    if (!status) return;
    worker_.join();
    available_ = *status == DependencyStatus::Available;
    std::vector<std::function<void(DependencyStatus)>> callers;
    callers.swap(waiting_);
    for (auto& done : callers)
        if (done) done(*status);
}

}  // namespace engine
