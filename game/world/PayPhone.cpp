#include "game/world/PayPhone.h"

#include "game/foundation/Commons.h"
#include "game/run/GameplayCore.h"
#include "game/services/ServiceManager.h"

namespace game {

bool PayPhone::Interact(const Item&) {
    // The ringing itself is the run's: PhoneListener plays it, the head
    // teacher answers it.
    GameplayCore::SetIsPhoneRinging(true);
    Commons::SetTimeout(
        this, [] { ServiceManager::TryLog(kUsedEvent); }, kAnalyticsDelay);
    return true;
}

}  // namespace game
