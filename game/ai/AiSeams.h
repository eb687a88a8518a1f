#pragma once
// The chasers' seam to a part of the game that comes later: the ringing
// alarm clock of the world. The later class implements the interface and
// registers itself in the slot when it starts; until then the head teacher
// has no alarm clock to walk to.
#include "engine/core/GameObject.h"
#include "game/foundation/Peer.h"

namespace game {

class IRingingAlarm {
  public:
    virtual ~IRingingAlarm() = default;
    // The alarm clock that rings now, or null.
    virtual engine::GameObject* RingingAlarm() const = 0;
    // The head teacher has reached it and destroys it: nothing rings any more.
    virtual void ClearRingingAlarm() = 0;
};

struct AiSeams {
    AiSeams() = delete;

    static inline Peer<IRingingAlarm> Alarm;
};

}  // namespace game
