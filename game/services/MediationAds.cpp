/*
 * Carries ad requests to the mediation SDK and turns its events back into the caller's callbacks.
 * Init reads the configuration, finds or installs the SDK and waits for its initialised event,
 * which sets up the full-screen formats. Each of those formats follows one cycle: register
 * callbacks, load, show, and load again once the ad is hidden or fails to display. The full-screen
 * formats share isShowingAds, set just before a show and cleared by those closing events, so
 * callbacks must be registered before an ad is shown.
 */
#include "game/services/MediationAds.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/AdMediationSdk.h"
#include "game/services/AdConfig.h"

namespace game {

using engine::AdFormat;
using engine::AdInfo;

MediationAds::DelayService MediationAds::DelayExecuteMethod;

// Revenue goes straight to the caller's callback, when it gave one.
static auto Forward(IAd::RevenueCallback onRevenuePaid) {
    // The callback is captured by copy because the SDK keeps the returned function after this call
    // ends. The null check sits inside, so an empty callback still yields something callable.
    return [onRevenuePaid](const AdInfo& info) {
        if (onRevenuePaid) onRevenuePaid(info);
    };
}

engine::AdMediationSdk* MediationAds::Sdk() const {
    return engine::AdMediationSdk::Current();
}

template <class F>
auto MediationAds::Guarded(F callback) const {
    // The weak_ptr expires when the provider's alive_ member is destroyed, so the captured this in
    // the wrapped lambdas is not touched afterwards. The generic argument list lets one wrapper
    // serve events with different signatures, including those with no arguments.
    return [alive = std::weak_ptr<bool>(alive_), callback = std::move(callback)](const auto&... args) {
        if (!alive.expired()) callback(args...);
    };
}

void MediationAds::Init(bool isremoveads, Callback /*onAppOpenAd*/, Callback onInter,
                        Callback onRewardSuccess, Callback onRewardFail, RevenueCallback onRevenuePaid,
                        Callback onCompleteInitAd) {
    // A configuration that fails to load ends Init here: no SDK is installed, and onCompleteInitAd
    // is not called.
    auto config = AdConfig::Load();
    if (!config) {
        engine::Log::Error("Ads: " + config.error().message + "; ads stay off");
        return;
    }
    config.value().OnChangeAdsConfig(BannerAdUnitId, InterstitialAdUnitId, RewardedAdUnitId, AppOpenAdUnitId,
                                     SdkKey);
    engine::AdMediationSdk* sdk = Sdk();
    // The configured network settings are used only when no SDK is installed yet; an existing one
    // keeps its own.
    if (!sdk)
        sdk = &engine::Engine::Instance().AddSystem(
            std::make_unique<engine::AdMediationSdk>(config.value().network));

    // Registered before InitializeSdk so that an initialisation finishing inside that call is
    // still heard. With isremoveads set, interstitials are left out, but rewarded ads are still
    // set up.
    sdk->OnSdkInitialized(Guarded([this, isremoveads, onInter, onRewardSuccess, onRewardFail, onRevenuePaid] {
        if (isremoveads) {
            InitializeRewardedAds(onRewardSuccess, onRewardFail, onRevenuePaid);
            return;
        }
        InitializeInterstitialAds(onInter, onRevenuePaid);
        // The rewarded setup follows the interstitial one by 3 seconds. It needs a guard of its
        // own, since the provider may be destroyed during that wait.
        if (DelayExecuteMethod)
            DelayExecuteMethod(Guarded([this, onRewardSuccess, onRewardFail, onRevenuePaid] {
                                   InitializeRewardedAds(onRewardSuccess, onRewardFail, onRevenuePaid);
                               }),
                               3);
    }));
    sdk->InitializeSdk(SdkKey);
    // This runs as soon as InitializeSdk returns, not from the initialised event, so it does not
    // tell the caller that an ad is loaded.
    if (onCompleteInitAd) onCompleteInitAd();
}

void MediationAds::RetryLater(int& attempt, std::function<void()> load) {
    ++attempt;
    // Without a delay service the retry cannot be scheduled; the next show
    // request finds nothing loaded, as the caller expects.
    if (!DelayExecuteMethod) return;
    // The count was raised first, so a first failure takes attempt from 0 to 1 and waits 1 << 1 =
    // 2 seconds. A seventh still waits 1 << 6 = 64, as min caps the shift while the count goes on.
    // A successful load resets the count to 0.
    const float wait = static_cast<float>(1 << std::min(6, attempt));
    DelayExecuteMethod(std::move(load), wait);
}

// --- interstitial -----------------------------------------------------------

bool MediationAds::IsInterReady() {
    auto* sdk = Sdk();
    return sdk && sdk->IsAdReady(InterstitialAdUnitId);
}

void MediationAds::ShowInter() {
    auto* sdk = Sdk();
    if (!sdk) return;
    // Set before ShowAd, so that a closing event raised inside that call has the last word on the
    // flag.
    isShowingAds = true;
    sdk->ShowAd(AdFormat::Interstitial, InterstitialAdUnitId);
}

void MediationAds::LoadInterstitial() {
    if (auto* sdk = Sdk()) sdk->LoadAd(AdFormat::Interstitial, InterstitialAdUnitId);
}

void MediationAds::InitializeInterstitialAds(Callback onHiddentCallBack, RevenueCallback OnRevenuePaid) {
    auto* sdk = Sdk();
    if (!sdk) return;
    // Takes any arguments because it serves both the failed display, which also passes an error,
    // and the hide. The flag is cleared before the caller's callback, which therefore sees no ad
    // showing.
    auto hidden = [this, onHiddentCallBack](const auto&...) {
        isShowingAds = false;
        if (onHiddentCallBack) onHiddentCallBack();
        LoadInterstitial();
    };
    engine::AdFormatCallbacks cb;
    cb.onLoaded = Guarded([this](const AdInfo&) { interstitialRetryAttempt = 0; });
    cb.onLoadFailed = Guarded([this](const std::string&, const engine::AdError&) {
        // The inner guard covers the retry itself, which runs from the delay service long after
        // the outer guard was checked.
        RetryLater(interstitialRetryAttempt, Guarded([this] { LoadInterstitial(); }));
    });
    cb.onDisplayFailed = Guarded(hidden);
    cb.onHidden = Guarded(hidden);
    cb.onRevenuePaid = Guarded(Forward(OnRevenuePaid));
    // The callbacks go in before the first load, so its result already reaches the retry logic.
    sdk->SetCallbacks(AdFormat::Interstitial, std::move(cb));
    LoadInterstitial();
}

// --- rewarded ---------------------------------------------------------------

bool MediationAds::IsRewardReady() {
    auto* sdk = Sdk();
    return sdk && sdk->IsAdReady(RewardedAdUnitId);
}

void MediationAds::ShowReward() {
    auto* sdk = Sdk();
    if (!sdk) return;
    isShowingAds = true;
    sdk->ShowAd(AdFormat::Rewarded, RewardedAdUnitId);
}

void MediationAds::LoadRewardedAd() {
    auto* sdk = Sdk();
    // Does nothing when a rewarded ad is already loaded, so repeated calls keep the one in hand.
    if (sdk && !sdk->IsAdReady(RewardedAdUnitId)) sdk->LoadAd(AdFormat::Rewarded, RewardedAdUnitId);
}

void MediationAds::InitializeRewardedAds(Callback OnSuccess, Callback OnFail, RevenueCallback OnRevenuePaid) {
    auto* sdk = Sdk();
    if (!sdk) return;
    engine::AdFormatCallbacks cb;
    cb.onLoaded = Guarded([this](const AdInfo&) { rewardedRetryAttempt = 0; });
    cb.onLoadFailed = Guarded([this](const std::string&, const engine::AdError&) {
        RetryLater(rewardedRetryAttempt, Guarded([this] { LoadRewardedAd(); }));
    });
    cb.onDisplayFailed = Guarded([this, OnFail](const engine::AdError&, const AdInfo&) {
        isShowingAds = false;
        if (OnFail) OnFail();
        LoadRewardedAd();
    });
    // Cleared on each display, so a reward earned from an earlier ad cannot hide a failure of this
    // one.
    cb.onDisplayed = Guarded([this](const AdInfo&) { isRewardReceived = false; });
    cb.onRewardReceived = Guarded([this, OnSuccess](const AdInfo&) {
        if (OnSuccess) OnSuccess();
        // Read by onHidden. Displayed, rewarded, hidden gives OnSuccess alone; displayed, then
        // hidden without a reward gives OnFail alone.
        isRewardReceived = true;
    });
    // A reward that comes after the hide still counts, but the hide has
    // already reported a failure: the caller then hears false, then true.
    cb.onHidden = Guarded([this, OnFail](const AdInfo&) {
        isShowingAds = false;
        LoadRewardedAd();
        if (!isRewardReceived && OnFail) OnFail();
    });
    cb.onRevenuePaid = Guarded(Forward(OnRevenuePaid));
    sdk->SetCallbacks(AdFormat::Rewarded, std::move(cb));
    LoadRewardedAd();
}

// --- app-open ---------------------------------------------------------------

bool MediationAds::IsAppOpenAdsReady() {
    // Another full-screen ad on screen makes app-open count as not ready, even when one is loaded.
    if (isShowingAds) return false;
    auto* sdk = Sdk();
    return sdk && sdk->IsAdReady(AppOpenAdUnitId);
}

void MediationAds::ShowAppOpenAds() {
    auto* sdk = Sdk();
    // Nothing loaded (the game never sets app-open up) or another ad on
    // screen: the SDK's failure would go to callbacks nobody registered, and
    // the flag would stay set for every later ad and run start.
    if (!sdk || !IsAppOpenAdsReady()) return;
    isShowingAds = true;
    sdk->ShowAd(AdFormat::AppOpen, AppOpenAdUnitId);
}

void MediationAds::LoadAppOpenAd() {
    if (auto* sdk = Sdk()) sdk->LoadAd(AdFormat::AppOpen, AppOpenAdUnitId);
}

void MediationAds::InitializeAppOpen(Callback OnHidden, RevenueCallback OnRevenuePaid) {
    auto* sdk = Sdk();
    if (!sdk) return;
    engine::AdFormatCallbacks cb;
    cb.onLoaded = Guarded([this](const AdInfo&) { appopenRetryAttempt = 0; });
    cb.onLoadFailed = Guarded([this](const std::string&, const engine::AdError&) {
        RetryLater(appopenRetryAttempt, Guarded([this] { LoadAppOpenAd(); }));
    });
    // As for interstitials, a display that fails ends like a hide, so the
    // flag clears and whoever waits on the ad goes on.
    auto hidden = [this, OnHidden](const auto&...) {
        isShowingAds = false;
        if (OnHidden) OnHidden();
        LoadAppOpenAd();
    };
    cb.onDisplayFailed = Guarded(hidden);
    cb.onHidden = Guarded(hidden);
    cb.onRevenuePaid = Guarded(Forward(OnRevenuePaid));
    sdk->SetCallbacks(AdFormat::AppOpen, std::move(cb));
    LoadAppOpenAd();
}

// --- banner -----------------------------------------------------------------

void MediationAds::InitializeBannerAds(RevenueCallback OnRevenuePaid) {
    auto* sdk = Sdk();
    if (!sdk) return;
    engine::AdFormatCallbacks cb;
    // Only revenue is wired for banners: they take no part in the retry counts or in isShowingAds,
    // so a visible banner does not block an app-open ad.
    cb.onRevenuePaid = Guarded(Forward(OnRevenuePaid));
    sdk->SetCallbacks(AdFormat::Banner, std::move(cb));
    sdk->CreateBanner(BannerAdUnitId, engine::BannerPosition::BottomCenter);
    sdk->SetBannerExtraParameter(BannerAdUnitId, "adaptive_banner", "true");
    sdk->SetBannerBackgroundColor(BannerAdUnitId, engine::Color::black());
}

void MediationAds::ShowBanner() {
    if (auto* sdk = Sdk()) sdk->ShowBanner(BannerAdUnitId);
}

void MediationAds::HideBanner() {
    if (auto* sdk = Sdk()) sdk->HideBanner(BannerAdUnitId);
}

}  // namespace game
