#pragma once
// The ad configuration, content/ads.json: the mediation SDK key and the ad unit
// ids per platform, plus how the simulated ad networks behave. The key lives
// here, in the content file, and nowhere in the code.
#include <filesystem>
#include <string>

#include "engine/content/ContentReader.h"
#include "engine/content/ContentResult.h"
#include "engine/services/AdNetworkSettings.h"

namespace game {

class AdConfig {
  public:
    // An hour between interstitials is already no ads at all.
    static constexpr int kMaxAdTimeDelay = 3600;

    int AdTimeDelay = 0;
    std::string MediationSdkKey;
    std::string AdNetworkAppId_Android;
    std::string AdNetworkAppId_IOS;
    std::string Android_Banner;
    std::string Android_Inter;
    std::string Android_Reward;
    std::string Android_AppOpenAds;
    std::string IOS_Banner;
    std::string IOS_Inter;
    std::string IOS_Reward;
    std::string IOS_AppOpenAds;
    // The "simulation" section: fill rates, latencies, lengths and revenue.
    engine::AdNetworkSettings network;

    int AdDelay() const { return AdTimeDelay; }
    const std::string& AndroidBanner() const { return Android_Banner; }
    const std::string& AndroidInter() const { return Android_Inter; }
    const std::string& AndroidReward() const { return Android_Reward; }
    const std::string& AndroidAppOpenAds() const { return Android_AppOpenAds; }
    const std::string& IOSBanner() const { return IOS_Banner; }
    const std::string& IOSInter() const { return IOS_Inter; }
    const std::string& IOSReward() const { return IOS_Reward; }
    const std::string& IOSAppOpenAds() const { return IOS_AppOpenAds; }

    // Hands out the key and the Android unit ids (the ones every platform uses).
    void OnChangeAdsConfig(std::string& banner, std::string& inter, std::string& reward, std::string& appOpen,
                           std::string& key) const;

    // content/ads.json, refused with one message naming the field and the rule.
    static engine::ContentResult<AdConfig> Load();
    static engine::ContentResult<AdConfig> LoadFile(const std::filesystem::path& path);
    static engine::ContentResult<AdConfig> Read(engine::ContentReader& reader);
};

}  // namespace game
