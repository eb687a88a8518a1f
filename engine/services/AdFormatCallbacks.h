#pragma once
// The callbacks of one ad format. The SDK queues every event and delivers it
// from its Frame(), on the main thread, never from inside the call that caused it.
#include <functional>
#include <string>

#include "engine/services/AdInfo.h"

namespace engine {

struct AdFormatCallbacks {
    std::function<void(const AdInfo&)> onLoaded;
    std::function<void(const std::string& adUnitId, const AdError&)> onLoadFailed;
    std::function<void(const AdInfo&)> onDisplayed;
    std::function<void(const AdError&, const AdInfo&)> onDisplayFailed;
    std::function<void(const AdInfo&)> onClicked;
    std::function<void(const AdInfo&)> onHidden;
    std::function<void(const AdInfo&)> onRewardReceived;
    std::function<void(const AdInfo&)> onRevenuePaid;
};

}  // namespace engine
