#pragma once
// The ad mediation SDK, simulated with the shape of the real thing: it starts
// up with a key, loads advertisements per ad unit (each load answers after a
// latency and is filled at the format's fill rate, both drawn from the engine's
// random generator), shows full-screen advertisements and banners, and reports
// everything through per-format callbacks queued for the main thread.
//
// Nothing leaves the device: the "networks" are the settings. A full-screen
// advertisement is on the SDK's own ad screen until it has run its length
// (real time) or is closed with the screen's close button; a viewer (tests,
// the bot) presses the screen's buttons by plan.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/services/AdBanner.h"
#include "engine/services/AdFormat.h"
#include "engine/services/AdFormatCallbacks.h"
#include "engine/services/AdNetworkSettings.h"
#include "engine/services/AdScreen.h"
#include "engine/services/AdShowing.h"
#include "engine/services/AdViewer.h"

namespace engine {

class AdMediationSdk final : public EngineSystem {
  public:
    explicit AdMediationSdk(AdNetworkSettings settings);

    // The SDK of the current engine; null when the game has not installed one.
    static AdMediationSdk* Current();

    // Start-up. The callback is queued once start-up completes. Without a key
    // the SDK refuses to start (logged) and stays uninitialised.
    void OnSdkInitialized(std::function<void()> callback) { onInitialized_ = std::move(callback); }
    void InitializeSdk(const std::string& sdkKey);
    bool IsInitialized() const { return initialized_; }

    void SetCallbacks(AdFormat format, AdFormatCallbacks callbacks);

    // Full-screen formats. Loading a unit that is loading or loaded does nothing.
    void LoadAd(AdFormat format, const std::string& adUnitId);
    bool IsAdReady(const std::string& adUnitId) const;
    // Shows the unit's advertisement as `format`; every outcome is reported
    // to that format's callbacks.
    void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement = "");
    bool IsShowingAd() const { return showing_.has_value(); }
    const AdShowing* Showing() const { return showing_ ? &*showing_ : nullptr; }
    void CloseShowingAd();
    void ClickShowingAd();

    // Banners: created (and loaded) once, then shown and hidden.
    void CreateBanner(const std::string& adUnitId, BannerPosition position);
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value);
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    const AdBanner* Banner(const std::string& adUnitId) const;

    // What the app draws over the game while an ad is up.
    AdScreen& screen() { return screen_; }
    // Null: nobody acts but the player on the ad screen.
    void SetViewer(std::unique_ptr<AdViewer> viewer) { viewer_ = std::move(viewer); }

    AdNetworkSettings& settings() { return settings_; }

    void Frame() override;

  private:
    enum class UnitState { Idle, Loading, Loaded };
    struct Unit {
        AdFormat format = AdFormat::Interstitial;
        UnitState state = UnitState::Idle;
        double answerAt = 0;
        AdInfo info;  // of the loaded advertisement
    };

    void StartLoad(Unit& unit, const std::string& adUnitId);
    void AnswerLoads(double now);
    void AdvanceShowing();
    void PayBannerIfOnScreen(const std::string& adUnitId);
    void EndShowing(bool watchedToEnd);
    const AdFormatCallbacks& callbacks(AdFormat format) const { return callbacks_[static_cast<int>(format)]; }
    void Queue(std::function<void()> event) { events_.push_back(std::move(event)); }
    double Now() const;

    AdNetworkSettings settings_;
    std::function<void()> onInitialized_;
    bool initializing_ = false;
    bool initialized_ = false;
    double initializedAt_ = 0;
    std::array<AdFormatCallbacks, kAdFormatCount> callbacks_{};
    std::map<std::string, Unit> units_;
    std::map<std::string, AdBanner> banners_;
    std::optional<AdShowing> showing_;
    AdScreen screen_;
    int64_t showingSinceFrame_ = 0;  // its clock starts with the next frame
    uint64_t nextSerial_ = 1;
    std::unique_ptr<AdViewer> viewer_;
    std::deque<std::function<void()>> events_;
};

}  // namespace engine
