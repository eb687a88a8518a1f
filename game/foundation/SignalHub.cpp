/*
 * Gives each of the hub's signals its storage and an empty listener list, made during static
 * initialisation, so the constructor of a static object in another source file must not count on
 * them being ready.
 */
#include "game/foundation/SignalHub.h"

namespace game {

Signal<> SignalHub::OnNotebookCollected;
Signal<> SignalHub::OnItemCollectedUpdate;
Signal<> SignalHub::OnGameInited;
Signal<> SignalHub::OnDoorOpenByPlayer;
Signal<> SignalHub::OnWrong;
Signal<> SignalHub::OnDetentionTimeChange;
Signal<> SignalHub::OnPlaytimeTimesChange;
Signal<> SignalHub::OnPlaytimeJump;
Signal<> SignalHub::OnKabedoned;
Signal<> SignalHub::OnPhoneRing;
Signal<> SignalHub::OnLose;
Signal<int> SignalHub::OnCoinChanged;
Signal<> SignalHub::OnItemChange;
Signal<> SignalHub::OnWin;
Signal<> SignalHub::OnPlayerGotGumed;
Signal<> SignalHub::OnPlayerRevive;
Signal<> SignalHub::OnBGMSwitch;
Signal<> SignalHub::OnAdsFailedToShown;

}  // namespace game
