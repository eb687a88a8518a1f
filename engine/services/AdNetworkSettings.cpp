#include "engine/services/AdNetworkSettings.h"

#include "engine/content/ContentObject.h"

namespace engine {

namespace {

// A [min, max] pair of real seconds.
// Longer than a minute to load or to watch is a typo, not a network: an ad
// screen that never ends would hold the game frozen behind it.
constexpr float kMaxSeconds = 60;

void ReadLatency(ContentObject& object, std::string_view key, float& min, float& max) {
    std::vector<float> range = object.Numbers(key);
    if (range.size() != 2 || range[0] < 0 || range[1] < range[0] || range[1] > kMaxSeconds) {
        object.Fail(key, "expected [min, max] seconds with 0 <= min <= max <= 60");
        return;
    }
    min = range[0];
    max = range[1];
}

AdFormatSettings ReadFormat(ContentObject object) {
    AdFormatSettings f;
    f.fillRate = object.Number("fillRate");
    if (f.fillRate < 0 || f.fillRate > 1) object.Fail("fillRate", "expected a chance from 0 to 1");
    ReadLatency(object, "latency", f.minLatency, f.maxLatency);
    f.adSeconds = object.Number("adSeconds");
    if (f.adSeconds <= 0 || f.adSeconds > kMaxSeconds)
        object.Fail("adSeconds", "expected more than 0 and at most 60 seconds");
    const int micros = object.Int("revenueMicros");
    if (micros < 0) object.Fail("revenueMicros", "expected 0 or more");
    f.revenue = micros / 1e6;
    return f;
}

}  // namespace

AdNetworkSettings AdNetworkSettings::Read(ContentObject section) {
    AdNetworkSettings s;
    ReadLatency(section, "initLatency", s.minInitLatency, s.maxInitLatency);
    s.networks = section.Strings("networks");
    if (s.networks.empty()) section.Fail("networks", "expected at least one network name");
    s.format(AdFormat::Interstitial) = ReadFormat(section.Object("interstitial"));
    s.format(AdFormat::Rewarded) = ReadFormat(section.Object("rewarded"));
    s.format(AdFormat::Banner) = ReadFormat(section.Object("banner"));
    s.format(AdFormat::AppOpen) = ReadFormat(section.Object("appOpen"));
    return s;
}

}  // namespace engine
