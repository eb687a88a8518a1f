/*
 * Turns the ad content file into an AdConfig and hands its values to the ad provider. Load fixes
 * the path, LoadFile opens it through the content layer, and Read parses and checks the fields.
 * Failures gather in the reader and are looked at once at the end, so a caller gets either a
 * complete configuration or an error.
 */
#include "game/services/AdConfig.h"

#include "engine/content/ContentFolder.h"

namespace game {

void AdConfig::OnChangeAdsConfig(std::string& banner, std::string& inter, std::string& reward,
                                 std::string& appOpen, std::string& key) const {
    key = MediationSdkKey;
    banner = Android_Banner;
    inter = Android_Inter;
    reward = Android_Reward;
    appOpen = Android_AppOpenAds;
}

engine::ContentResult<AdConfig> AdConfig::Load() {
    return LoadFile(engine::ContentFolder::Path() / "ads.json");
}

engine::ContentResult<AdConfig> AdConfig::LoadFile(const std::filesystem::path& path) {
    return engine::ReadContentFile(path, Read);
}

engine::ContentResult<AdConfig> AdConfig::Read(engine::ContentReader& reader) {
    engine::ContentObject root = reader.Root();
    AdConfig c;
    // Both bounds are inclusive: 0 and 3600 pass, while -1 and 3601 fail.
    c.AdTimeDelay = root.Int("AdTimeDelay");
    // Seconds between interstitials: negative would show one on every change.
    if (c.AdTimeDelay < 0 || c.AdTimeDelay > kMaxAdTimeDelay)
        root.Fail("AdTimeDelay", "must be from 0 to " + std::to_string(kMaxAdTimeDelay) + " seconds");
    c.MediationSdkKey = root.String("MediationSdkKey");
    // Tested only while nothing has failed, so an earlier failure is not followed by a second
    // complaint about an empty key.
    if (!reader.failed() && c.MediationSdkKey.empty())
        root.Fail("MediationSdkKey", "the SDK key must not be empty");
    c.AdNetworkAppId_Android = root.String("AdNetworkAppId_Android");
    c.AdNetworkAppId_IOS = root.String("AdNetworkAppId_IOS");
    c.Android_Banner = root.String("Android_Banner");
    c.Android_Inter = root.String("Android_Inter");
    c.Android_Reward = root.String("Android_Reward");
    c.Android_AppOpenAds = root.String("Android_AppOpenAds");
    c.IOS_Banner = root.String("IOS_Banner");
    c.IOS_Inter = root.String("IOS_Inter");
    c.IOS_Reward = root.String("IOS_Reward");
    c.IOS_AppOpenAds = root.String("IOS_AppOpenAds");
    c.network = engine::AdNetworkSettings::Read(root.Object("simulation"));
    if (auto error = reader.Finish()) return *error;
    return c;
}

}  // namespace game
