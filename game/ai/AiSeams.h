#pragma once
// The chasers' seams to parts of the game that come later: the ringing alarm
// clock of the world and the HUD's screen fade. The later class implements
// the interface and registers itself in the slot when it starts; until then
// the head teacher has no alarm clock to walk to, and the principal's catch
// teleports without fading (and says so in the log).
#include <functional>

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

class IScreenFade {
  public:
    virtual ~IScreenFade() = default;
    // Fades the screen to black over 0.5 s of real time, runs `middle`, and
    // fades back over 0.5 s; all of it while the game may be frozen.
    virtual void FadeThen(std::function<void()> middle) = 0;
};

struct AiSeams {
    AiSeams() = delete;

    static inline Peer<IRingingAlarm> Alarm;
    static inline Peer<IScreenFade> Fade;
};

}  // namespace game
