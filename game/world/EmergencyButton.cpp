#include "game/world/EmergencyButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/foundation/SignalHub.h"
#include "game/run/GameplayCore.h"
#include "game/services/ServiceManager.h"

namespace game {

void EmergencyButton::Start() {
    SignalHub::OnDetentionTimeChange.AddListener(this, &EmergencyButton::OnDetentionTimeChange);
    // The run may have reset the detention before this button started.
    OnDetentionTimeChange();
}

void EmergencyButton::OnDestroy() {
    SignalHub::OnDetentionTimeChange.RemoveListener(this, &EmergencyButton::OnDetentionTimeChange);
}

void EmergencyButton::OnDetentionTimeChange() {
    gameObject().SetActive(GameplayCore::IsInDetentionTime());
}

void EmergencyButton::Interact(IItemInteractor*) const {
    const bool showing = ServiceManager::ShowReward([](bool rewarded) {
        engine::Time::SetTimeScale(1);
        if (!rewarded) return;
        // The change hides this button.
        GameplayCore::SetLeftDetentionTime(0);
        ServiceManager::TryLog(kUsedEvent);
    });
    // With no advertisement to show, the run says so and the game goes on.
    if (showing) engine::Time::SetTimeScale(0);
}

}  // namespace game
