#pragma once
// The game's notice board: process-wide signals that state owners raise when
// something of general interest happened. They carry no state (only
// OnCoinChanged carries the signed change of the coin balance); listeners read
// the current values back from the owner. Loading a scene does not reset them.
#include "game/foundation/Signal.h"

namespace game {

class SignalHub {
  public:
    SignalHub() = delete;

    static Signal<> OnNotebookCollected;
    static Signal<> OnItemCollectedUpdate;
    static Signal<> OnGameInited;
    static Signal<> OnDoorOpenByPlayer;
    static Signal<> OnWrong;
    static Signal<> OnDetentionTimeChange;
    static Signal<> OnPlaytimeTimesChange;
    static Signal<> OnPlaytimeJump;
    static Signal<> OnKabedoned;
    static Signal<> OnPhoneRing;
    static Signal<> OnLose;
    static Signal<int> OnCoinChanged;
    static Signal<> OnItemChange;
    static Signal<> OnWin;
    static Signal<> OnPlayerGotGumed;
    static Signal<> OnPlayerRevive;
    static Signal<> OnBGMSwitch;
    static Signal<> OnAdsFailedToShown;
};

}  // namespace game
