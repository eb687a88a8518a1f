/*
 * Owns the advertisement provider and the analytics connection, and turns the provider's callbacks
 * into the actions callers handed in. Init clears the shared statics, builds the provider and then
 * starts the analytics check, which answers later. A Show call stores its action in a static slot
 * before asking the provider, and the matching provider callback runs what the slot holds. Log
 * calls pass through one TryLog overload that sends, queues or drops the event depending on how
 * the analytics start went. Destroying the current manager empties all of this state again.
 */
#include "game/services/ServiceManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/AttributionSdk.h"
#include "engine/storage/DataFolder.h"
#include "game/foundation/Commons.h"
#include "game/foundation/SignalHub.h"
#include "game/services/MediationAds.h"

namespace game {

ServiceManager* ServiceManager::Instance = nullptr;
std::unique_ptr<IAd> ServiceManager::adProvider;
std::optional<engine::AnalyticsApp> ServiceManager::analyticsApp;
bool ServiceManager::failedInitAnalytics = false;
std::function<void(bool)> ServiceManager::OnRewardAction;
std::function<void()> ServiceManager::OnInterAction;
std::function<void()> ServiceManager::OnAppOpenAction;
float ServiceManager::interReadyTime = 0;
std::deque<std::function<void()>> ServiceManager::waitingEvents;

// Dropping the stored functions also releases whatever they captured, and destroying the provider
// ends its ownership here. MediationAds keeps its delay function in a static of its own, so it has
// to be cleared separately.
void ServiceManager::ResetStatics() {
    Instance = nullptr;
    adProvider.reset();
    analyticsApp.reset();
    failedInitAnalytics = false;
    OnRewardAction = nullptr;
    OnInterAction = nullptr;
    OnAppOpenAction = nullptr;
    interReadyTime = 0;
    waitingEvents.clear();
    MediationAds::DelayExecuteMethod = nullptr;
}

void ServiceManager::Init() {
    // Once per process in the game; a fresh engine (a test) starts from nothing.
    ResetStatics();
    // Must come after ResetStatics, which sets Instance to null.
    Instance = this;
    AdInit();
    AnalyticsInit();
}

// The Instance check lets a manager that is not the current one be destroyed without wiping the
// state the current one uses.
void ServiceManager::OnDestroy() {
    // The manager lives for the process; when it goes (shutdown, a test's end)
    // nothing may keep calling into it or into the SDKs it used.
    if (Instance == this) ResetStatics();
}

void ServiceManager::DelayMethod(std::function<void()> action, float delay) {
    Commons::SetTimeout(this, std::move(action), delay);
}

void ServiceManager::AdInit() {
    auto provider = std::make_unique<MediationAds>();
    // Set before the provider's Init below, so a delay requested during initialisation already has
    // somewhere to go. The weak reference turns requests made after the manager is gone into
    // no-ops.
    MediationAds::DelayExecuteMethod = [self = engine::Ref<ServiceManager>(this)](
                                           std::function<void()> action, float delay) {
        if (ServiceManager* manager = self.Get()) manager->DelayMethod(std::move(action), delay);
    };
    adProvider = std::move(provider);
    adProvider->Init(false, OnAppOpenAds, OnInterHide, OnRewardSuccess, OnRewardFail, OnRevenuePaid,
                     [] { engine::Log::Info("Ads: initialised"); });
    // Revenue records need the attribution SDK; the platform may have installed it.
    if (!engine::AttributionSdk::Current())
        engine::Engine::Instance().AddSystem(
            std::make_unique<engine::AttributionSdk>(engine::DataFolder::Path()));
}

void ServiceManager::AnalyticsInit() {
    engine::AnalyticsSdk* sdk = engine::AnalyticsSdk::Current();
    if (!sdk)
        sdk = &engine::Engine::Instance().AddSystem(
            std::make_unique<engine::AnalyticsSdk>(engine::DataFolder::Path()));
    sdk->CheckAndFixDependenciesAsync([](engine::DependencyStatus status) {
        // Delivered on the main thread, so the queue needs no lock.
        if (status == engine::DependencyStatus::Available) {
            // The SDK is asked for again instead of being captured, so the callback relies on no
            // pointer taken earlier. The app is stored before the queue is flushed, so an event
            // logged during the flush is sent directly.
            if (auto* current = engine::AnalyticsSdk::Current()) analyticsApp = current->DefaultApp();
            OnAnalyticsReady();
            return;
        }
        const auto* current = engine::AnalyticsSdk::Current();
        engine::Log::Error("Analytics: could not resolve all dependencies: " +
                           std::string(engine::DependencyStatusName(status)) +
                           (current ? " (" + current->unavailableReason() + ")" : std::string()));
        failedInitAnalytics = true;
        waitingEvents.clear();  // never sent
    });
}

// --- advertisements ---------------------------------------------------------

bool ServiceManager::IsInterReady() {
    return adProvider && adProvider->IsInterReady();
}
bool ServiceManager::IsRewardReady() {
    return adProvider && adProvider->IsRewardReady();
}
bool ServiceManager::IsShowingAds() {
    return adProvider && adProvider->IsShowingAds();
}

// The caller's flow continues either way: the action waits for the advertisement to close, or runs
// at once when none is shown. The pause between two is measured on unscaled time, so it also runs
// down while the game is paused. Shown at 100 s with a delay of 46, the next needs a time above
// 146; a request at 130 s runs its action immediately.
void ServiceManager::ShowInter(std::function<void()> onInterHide) {
    const bool staging = Instance && Instance->isStaging;
    const float now = engine::Time::unscaledTime();
    if (!staging && interReadyTime < now && IsInterReady()) {
        // Stored before the provider is called, so a hide callback raised during that call already
        // finds its action.
        OnInterAction = std::move(onInterHide);
        adProvider->ShowInter();
        interReadyTime = now + Instance->interDelayTime;
        TryLog("inter_shown");
        return;
    }
    if (onInterHide) onInterHide();
}

// In staging the success arrives through a one-second unscaled timer, so the caller gets it after
// this function has returned, as with a real advertisement, and even while game time stands still.
bool ServiceManager::ShowReward(std::function<void(bool)> onReward) {
    if (Instance && Instance->isStaging) {
        Commons::SetTimeoutUnscaledTime(
            Instance,
            [onReward] {
                if (onReward) onReward(true);
            },
            1);
        return true;
    }
    if (!IsRewardReady()) {
        // Refused before OnRewardAction is touched, so an action stored by an earlier request
        // stays in place.
        SignalHub::OnAdsFailedToShown.Invoke();
        return false;
    }
    OnRewardAction = std::move(onReward);
    adProvider->ShowReward();
    TryLog("reward_shown");
    return true;
}

void ServiceManager::ShowAppOpen(std::function<void()> onAppOpen) {
    OnAppOpenAction = std::move(onAppOpen);
    if (adProvider) adProvider->ShowAppOpenAds();
}

void ServiceManager::OnAppOpenAds() {
    if (OnAppOpenAction) OnAppOpenAction();
}
void ServiceManager::OnInterHide() {
    if (OnInterAction) OnInterAction();
}
void ServiceManager::OnRewardSuccess() {
    OnReward(true);
}
void ServiceManager::OnRewardFail() {
    OnReward(false);
}
void ServiceManager::OnReward(bool rewarded) {
    if (OnRewardAction) OnRewardAction(rewarded);
}

// The impression goes to analytics first, so a missing or refusing attribution SDK does not cost
// the analytics event.
void ServiceManager::OnRevenuePaid(const AdImpressionInfo& info) {
    Analytics_SendEvent_ViewAds(info);
    engine::AttributionSdk* attribution = engine::AttributionSdk::Current();
    // This text is reported when no SDK exists, since the condition below then stops before
    // TrackAdRevenue could write its own reason into it.
    std::string error = "the attribution SDK is not installed";
    if (!attribution ||
        !attribution->TrackAdRevenue(
            {"source", info.revenue, "USD", info.networkName, info.placement, info.adUnitId}, error))
        engine::Log::Error("Exception: ad revenue not recorded: " + error);
}

void ServiceManager::Analytics_SendEvent_ViewAds(const AdImpressionInfo& info) {
    TryLog("ad_impression", {{"ad_platform", std::string(kAdPlatform)},
                             {"ad_source", info.networkName},
                             {"ad_unit_name", info.adUnitId},
                             {"ad_format", info.adFormat},
                             {"value", info.revenue},
                             {"currency", std::string("USD")}});
}

// --- analytics --------------------------------------------------------------

void ServiceManager::TryLog(const std::string& eventName) {
    TryLog(eventName, {});
}

// The int is widened to int64_t, the integer type handed to the analytics parameter.
void ServiceManager::TryLog(const std::string& eventName, const std::string& key, int value) {
    TryLog(eventName, {{key, int64_t{value}}});
}

void ServiceManager::TryLog(const std::string& eventName, const std::string& key, const std::string& value) {
    TryLog(eventName, {{key, value}});
}

// The failed flag is tested first because after a failed start nothing would ever empty the queue.
// Before the start is settled both tests fall through and the event waits.
void ServiceManager::TryLog(const std::string& eventName,
                            std::vector<engine::AnalyticsParameter> parameters) {
    if (failedInitAnalytics) return;
    if (analyticsApp) {
        LogNow(eventName, parameters);
        return;
    }
    // The closure owns a copy of the name and the parameters, because the caller's references may
    // be gone by the time the queue is flushed.
    waitingEvents.push_back(
        [eventName, parameters = std::move(parameters)] { LogNow(eventName, parameters); });
}

void ServiceManager::LogNow(const std::string& eventName,
                            const std::vector<engine::AnalyticsParameter>& parameters) {
    if (auto* sdk = engine::AnalyticsSdk::Current()) sdk->LogEvent(eventName, parameters);
}

// Oldest first, which keeps the order in which events were made. Each entry is moved out and
// popped before it runs, so the queue is in a consistent state if the call adds to it.
void ServiceManager::OnAnalyticsReady() {
    while (!waitingEvents.empty()) {
        auto event = std::move(waitingEvents.front());
        waitingEvents.pop_front();
        event();
    }
}

}  // namespace game
