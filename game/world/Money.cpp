#include "game/world/Money.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/foundation/Commons.h"
#include "game/foundation/SignalHub.h"
#include "game/items/Inventory.h"
#include "game/run/GameplayCore.h"

namespace game {

void Money::Start() {
    if (body.Get() == &gameObject())
        engine::Log::Error("Money \"" + gameObject().name() +
                           "\": the coin's body is the Money itself; it never comes back");
    // Nothing to take before the first notebook, whatever the scene showed.
    Show(false);
    Commons::SetTimeout(
        this, [this] { Spawn(); }, spawnCooldown);
    SignalHub::OnNotebookCollected.AddListener(this, &Money::OnNoteCollected);
}

void Money::OnDestroy() {
    SignalHub::OnNotebookCollected.RemoveListener(this, &Money::OnNoteCollected);
}

void Money::Spawn() {
    ready_ = true;
    if (counter_ >= GameplayCore::CollectedNotebookCount()) return;
    engine::GameObject* location = nullptr;
    if (!possibleLocation.empty()) {
        const int pick = engine::Random::Range(0, static_cast<int>(possibleLocation.size()));
        location = possibleLocation[static_cast<size_t>(pick)].Get();
    }
    if (!location) {
        engine::Log::Error("Money \"" + gameObject().name() + "\": no place to show the coin");
        return;
    }
    // Shown, so no longer due: a notebook collected while the coin lies there
    // must not move it away from the player or count a second appearance.
    ready_ = false;
    ++counter_;
    transform().SetPosition(location->transform().position());
    Show(true);
}

void Money::OnNoteCollected() {
    if (ready_) Spawn();
}

void Money::OnTriggerEnter(engine::Collider*) {
    Inventory::LootMoney(pickUpSound.Get());
    Show(false);
    ready_ = false;
    if (counter_ < maxSpawn)
        Commons::SetTimeout(
            this, [this] { Spawn(); }, spawnCooldown);
}

void Money::Show(bool shown) {
    if (engine::GameObject* coin = body.Get()) coin->SetActive(shown);
    if (engine::Collider* trigger = collider.Get()) trigger->SetEnabled(shown);
}

}  // namespace game
