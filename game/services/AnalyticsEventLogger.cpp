/*
 * Hands the component's event name to ServiceManager, which sends, queues or drops it.
 */
#include "game/services/AnalyticsEventLogger.h"

#include "game/services/ServiceManager.h"

namespace game {

void AnalyticsEventLogger::LogEvent() {
    ServiceManager::TryLog(eventName);
}

}  // namespace game
