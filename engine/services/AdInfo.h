#pragma once
// What the mediation SDK tells its callbacks about an advertisement.
#include <string>

namespace engine {

struct AdInfo {
    std::string adUnitId;
    std::string adFormat;     // AdFormatLabel of the unit's format
    std::string networkName;  // the network that filled the request
    std::string placement;    // given to ShowAd; empty when none
    double revenue = 0;       // US dollars paid for this impression
};

enum class AdErrorCode {
    NoFill,          // no network had an advertisement for the request
    NotInitialized,  // the SDK has not finished starting up
    NotReady,        // show asked for a unit with nothing loaded
    AlreadyShowing,  // another full-screen advertisement is on screen
};

struct AdError {
    AdErrorCode code;
    std::string message;
};

}  // namespace engine
