/*
 * Each notebook signal compares the collected count with the total and shows one of two sign
 * objects.
 */
#include "game/world/ExitSign.h"

#include "game/foundation/SignalHub.h"
#include "game/run/GameDesign.h"
#include "game/run/GameplayCore.h"

namespace game {

void ExitSign::Start() {
    SignalHub::OnNotebookCollected.AddListener(this, &ExitSign::OnNoteCollected);
    // Sets the sign from the current count at once, without waiting for the first notebook signal.
    OnNoteCollected();
}

void ExitSign::OnDestroy() {
    SignalHub::OnNotebookCollected.RemoveListener(this, &ExitSign::OnNoteCollected);
}

void ExitSign::OnNoteCollected() {
    bool open = GameplayCore::CollectedNotebookCount() == GameDesign::Instance().TotalNotebookCount();
    if (engine::GameObject* red = redSign.Get()) red->SetActive(!open);
    if (engine::GameObject* blue = blueSign.Get()) blue->SetActive(open);
}

}  // namespace game
