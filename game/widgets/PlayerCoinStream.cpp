#include "game/widgets/PlayerCoinStream.h"

#include "game/foundation/PlayerData.h"
#include "game/foundation/SignalHub.h"

namespace game {

void PlayerCoinStream::OnEnable() {
    OnCoinChanged(0);
    SignalHub::OnCoinChanged.AddListener(this, &PlayerCoinStream::OnCoinChanged);
}

void PlayerCoinStream::OnDisable() {
    SignalHub::OnCoinChanged.RemoveListener(this, &PlayerCoinStream::OnCoinChanged);
}

// The change itself is not shown: the balance is read again.
void PlayerCoinStream::OnCoinChanged(int) {
    if (auto* label = text.Get()) label->SetText(std::to_string(PlayerData::Data().coin));
}

}  // namespace game
