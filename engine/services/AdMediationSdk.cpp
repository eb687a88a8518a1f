/*
 * Runs the life of advertisements on the engine's clock: a unit goes from Idle to Loading to
 * Loaded, and back to Idle when its load fails or its full-screen ad is shown. The public calls
 * change state and queue callbacks; Frame finishes the start-up, answers due loads, moves the
 * showing ad on and then delivers the queue. Loads are refused until a Frame has completed what
 * InitializeSdk began. One full-screen ad at a time is held in showing_, while banners sit in
 * banners_ under the same id as their unit.
 */
#include "engine/services/AdMediationSdk.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace engine {

AdMediationSdk::AdMediationSdk(AdNetworkSettings settings) : settings_(std::move(settings)) {}

AdMediationSdk* AdMediationSdk::Current() {
    return Engine::HasInstance() ? Engine::Instance().GetSystem<AdMediationSdk>() : nullptr;
}

double AdMediationSdk::Now() const {
    // Unscaled, so slowing or stopping the game's time does not hold up the start-up or a load.
    return Engine::Instance().timeState().unscaledTime;
}

void AdMediationSdk::InitializeSdk(const std::string& sdkKey) {
    if (initializing_ || initialized_) return;
    if (sdkKey.empty()) {
        // The key itself is never written anywhere; its absence is.
        Log::Error("Ads: the mediation SDK key is missing from the ad configuration; ads stay off");
        return;
    }
    initializing_ = true;
    // Only the due time is set here; the first Frame at or after it switches initialized_ on.
    initializedAt_ = Now() + Random::Range(settings_.minInitLatency, settings_.maxInitLatency);
}

void AdMediationSdk::SetCallbacks(AdFormat format, AdFormatCallbacks callbacks) {
    callbacks_[static_cast<int>(format)] = std::move(callbacks);
}

void AdMediationSdk::LoadAd(AdFormat format, const std::string& adUnitId) {
    Unit& unit = units_[adUnitId];
    unit.format = format;
    // A unit that is loading or loaded is left alone, so a repeated call neither restarts the wait
    // nor throws away a loaded advertisement.
    if (unit.state != UnitState::Idle) return;
    StartLoad(unit, adUnitId);
}

void AdMediationSdk::StartLoad(Unit& unit, const std::string& adUnitId) {
    // The unit stays Idle after this refusal, so the caller can ask again once start-up is over;
    // nothing here retries for it.
    if (!initialized_) {
        Queue([this, format = unit.format, adUnitId] {
            if (auto& cb = callbacks(format).onLoadFailed)
                cb(adUnitId, {AdErrorCode::NotInitialized, "the SDK has not finished starting up"});
        });
        return;
    }
    const AdFormatSettings& s = settings_.format(unit.format);
    unit.state = UnitState::Loading;
    unit.answerAt = Now() + Random::Range(s.minLatency, s.maxLatency);
}

bool AdMediationSdk::IsAdReady(const std::string& adUnitId) const {
    auto it = units_.find(adUnitId);
    // A loaded banner answers false as well, which also keeps ShowAd from opening one as a
    // full-screen advertisement.
    return it != units_.end() && it->second.state == UnitState::Loaded && IsFullScreen(it->second.format);
}

void AdMediationSdk::ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    auto it = units_.find(adUnitId);
    // Built from the arguments alone, since the unit may be unknown: no network and no revenue.
    AdInfo failedInfo{adUnitId, std::string(AdFormatLabel(format)), "", placement, 0};
    // Refused before the unit is touched, so a loaded one stays loaded and can be shown later.
    if (showing_) {
        Queue([this, format, failedInfo] {
            if (auto& cb = callbacks(format).onDisplayFailed)
                cb({AdErrorCode::AlreadyShowing, "another advertisement is on screen"}, failedInfo);
        });
        return;
    }
    // A unit never loaded, or loaded as another format, has nothing to show
    // here; its failure goes to the format asked for, and to no other.
    if (!IsAdReady(adUnitId) || it->second.format != format) {
        Queue([this, format, failedInfo] {
            if (auto& cb = callbacks(format).onDisplayFailed)
                cb({AdErrorCode::NotReady, "no advertisement is loaded for this unit"}, failedInfo);
        });
        return;
    }
    Unit& unit = it->second;
    unit.state = UnitState::Idle;  // a shown advertisement is used up
    AdShowing showing;
    showing.serial = nextSerial_++;
    showing.format = format;
    showing.info = unit.info;
    showing.info.placement = placement;
    showing.length = settings_.format(format).adSeconds;
    showing_ = showing;
    // AdvanceShowing skips this frame, whose delta is time from before the advertisement opened.
    showingSinceFrame_ = Engine::Instance().timeState().frameCount;
    screen_.Open(
        showing, [this] { CloseShowingAd(); }, [this] { ClickShowingAd(); });
    // The impression is paid on display, right after onDisplayed, however soon the ad is closed.
    Queue([this, format, info = showing.info] {
        if (auto& cb = callbacks(format).onDisplayed) cb(info);
        if (auto& cb = callbacks(format).onRevenuePaid) cb(info);
    });
}

void AdMediationSdk::CloseShowingAd() {
    // With a length of 30 seconds, a close at 12 ends the showing without a reward, while one at
    // 30 counts as watched to the end.
    if (showing_) EndShowing(showing_->elapsed >= showing_->length);
}

void AdMediationSdk::ClickShowingAd() {
    if (!showing_) return;
    Queue([this, format = showing_->format, info = showing_->info] {
        if (auto& cb = callbacks(format).onClicked) cb(info);
    });
}

void AdMediationSdk::EndShowing(bool watchedToEnd) {
    // Needs a showing advertisement, which both callers check. The copy outlives the reset below
    // and travels with the queued event.
    const AdShowing ended = *showing_;
    showing_.reset();
    screen_.Close();
    Queue([this, ended, watchedToEnd] {
        const AdFormatCallbacks& cbs = callbacks(ended.format);
        // The reward comes before onHidden, so a handler that resumes the game there already knows
        // whether it was earned.
        if (watchedToEnd && ended.grantsReward() && cbs.onRewardReceived) cbs.onRewardReceived(ended.info);
        if (cbs.onHidden) cbs.onHidden(ended.info);
    });
}

void AdMediationSdk::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    AdBanner& banner = banners_[adUnitId];
    banner.position = position;
    // For an id that already has a banner this moves it and keeps its colour and visibility; a new
    // load starts only if the unit is Idle.
    LoadAd(AdFormat::Banner, adUnitId);
}

void AdMediationSdk::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                             const std::string& value) {
    // Settings for an id without a banner are dropped: find, unlike [], does not create one.
    if (auto it = banners_.find(adUnitId); it != banners_.end()) it->second.extraParameters[key] = value;
}

void AdMediationSdk::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    if (auto it = banners_.find(adUnitId); it != banners_.end()) it->second.background = color;
}

void AdMediationSdk::ShowBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) return;
    it->second.visible = true;
    PayBannerIfOnScreen(adUnitId);
}

void AdMediationSdk::HideBanner(const std::string& adUnitId) {
    if (auto it = banners_.find(adUnitId); it != banners_.end()) it->second.visible = false;
}

const AdBanner* AdMediationSdk::Banner(const std::string& adUnitId) const {
    auto it = banners_.find(adUnitId);
    return it == banners_.end() ? nullptr : &it->second;
}

// A banner may be shown before or after its load arrives, so ShowBanner and AnswerLoads both call
// this. Whichever completes the pair pays, and the paid flag keeps hiding and showing again from
// paying twice for one load.
void AdMediationSdk::PayBannerIfOnScreen(const std::string& adUnitId) {
    AdBanner& banner = banners_[adUnitId];
    if (!banner.onScreen() || banner.paid) return;
    banner.paid = true;
    Queue([this, info = units_[adUnitId].info] {
        if (auto& cb = callbacks(AdFormat::Banner).onRevenuePaid) cb(info);
    });
}

void AdMediationSdk::AnswerLoads(double now) {
    for (auto& [adUnitId, unit] : units_) {
        if (unit.state != UnitState::Loading || now < unit.answerAt) continue;
        const AdFormatSettings& s = settings_.format(unit.format);
        // fillRate 1 must always fill: Value() can come up exactly 1.
        const bool filled = s.fillRate > 0 && Random::Value() <= s.fillRate;
        if (!filled) {
            // Idle again, so a later LoadAd can retry.
            unit.state = UnitState::Idle;
            Queue([this, format = unit.format, id = adUnitId] {
                if (auto& cb = callbacks(format).onLoadFailed) cb(id, {AdErrorCode::NoFill, "no fill"});
            });
            continue;
        }
        unit.state = UnitState::Loaded;
        const auto& networks = settings_.networks;
        std::string network =
            networks.empty() ? "" : networks[Random::Range(0, static_cast<int>(networks.size()))];
        // The placement stays empty until ShowAd fills it in on its own copy.
        unit.info =
            AdInfo{adUnitId, std::string(AdFormatLabel(unit.format)), std::move(network), "", s.revenue};
        Queue([this, format = unit.format, info = unit.info] {
            if (auto& cb = callbacks(format).onLoaded) cb(info);
        });
        if (unit.format == AdFormat::Banner) {
            AdBanner& banner = banners_[adUnitId];
            banner.loaded = true;
            banner.paid = false;
            PayBannerIfOnScreen(adUnitId);
        }
    }
}

void AdMediationSdk::AdvanceShowing() {
    if (!showing_ || Engine::Instance().timeState().frameCount == showingSinceFrame_) return;
    showing_->elapsed += Engine::Instance().timeState().unscaledDeltaTime;
    screen_.Refresh(*showing_);
    if (viewer_) {
        switch (viewer_->Act(*showing_)) {
            case AdViewerAction::Watch:
                break;
            case AdViewerAction::Click:
                screen_.PressAd();
                break;
            case AdViewerAction::Close:
                screen_.PressClose();
                break;
        }
    }
    // Asked again because a close pressed above may have ended the advertisement already, and
    // EndShowing reads showing_ without a check.
    if (showing_ && showing_->elapsed >= showing_->length) EndShowing(true);
}

void AdMediationSdk::Frame() {
    const double now = Now();
    if (initializing_ && now >= initializedAt_) {
        initializing_ = false;
        initialized_ = true;
        Queue([this] {
            if (onInitialized_) onInitialized_();
        });
    }
    // Both steps run before the queue is emptied, so the events they raise go out in this same
    // frame.
    AnswerLoads(now);
    AdvanceShowing();
    // Events raised by these callbacks wait for the next frame.
    std::deque<std::function<void()>> due;
    // Swapped out first: a callback that calls LoadAd or ShowAd may add to events_, and growing
    // the deque being looped over would invalidate the loop's iterators.
    due.swap(events_);
    for (auto& event : due) event();
}

}  // namespace engine
