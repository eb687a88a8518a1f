#pragma once
// Logs one fixed analytics event when a scene's button or UI event calls LogEvent.
#include <string>

#include "engine/core/Component.h"

namespace game {

class AnalyticsEventLogger final : public engine::Component {
  public:
    std::string eventName;

    void LogEvent();
};

}  // namespace game
