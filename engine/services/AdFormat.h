#pragma once
// The kinds of advertisement the mediation SDK can load and show.
#include <string_view>

namespace engine {

enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen };

inline constexpr int kAdFormatCount = 4;

// The label the SDK reports in AdInfo::adFormat (what analytics records).
constexpr std::string_view AdFormatLabel(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::AppOpen:
            return "APPOPEN";
    }
    return "UNKNOWN";
}

// Full-screen formats take over the screen and end with a "hidden" callback.
constexpr bool IsFullScreen(AdFormat format) {
    return format != AdFormat::Banner;
}

}  // namespace engine
