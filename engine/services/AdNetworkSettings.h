#pragma once
// How the simulated ad networks behave: start-up time, and per format how often
// a load is filled, how long a load takes, how long an advertisement runs and
// what it pays. All durations are real seconds. The values come from the ad
// configuration content file; tests set them directly.
#include <array>
#include <string>
#include <vector>

#include "engine/services/AdFormat.h"

namespace engine {
class ContentObject;
}

namespace engine {

struct AdFormatSettings {
    float fillRate = 1;    // chance, 0 to 1, that a load is filled
    float minLatency = 0;  // a load answers after a time drawn from [min, max]
    float maxLatency = 0;
    float adSeconds = 5;  // length of a full-screen advertisement
    double revenue = 0;   // US dollars per impression
};

struct AdNetworkSettings {
    float minInitLatency = 0;  // start-up completes after a time drawn from [min, max]
    float maxInitLatency = 0;
    // A filled load names one of these, drawn at random.
    std::vector<std::string> networks{"Simulated Network"};
    std::array<AdFormatSettings, kAdFormatCount> formats{};

    AdFormatSettings& format(AdFormat f) { return formats[static_cast<int>(f)]; }
    const AdFormatSettings& format(AdFormat f) const { return formats[static_cast<int>(f)]; }

    // Reads the "simulation" section of the ad configuration:
    //   { "initLatency": [min, max], "networks": ["..."],
    //     "interstitial" | "rewarded" | "banner" | "appOpen":
    //       { "fillRate": 0..1, "latency": [min, max], "adSeconds": s, "revenueMicros": n } }
    // Problems go to the section's reader, which reports them at Finish().
    static AdNetworkSettings Read(ContentObject section);
};

}  // namespace engine
