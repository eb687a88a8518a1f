/*
 * Looks a timer up in the engine's scheduler by its id, and leaves the scheduler alone once no
 * engine exists.
 */
#include "game/foundation/TimerHandle.h"

#include "engine/core/Engine.h"

namespace game {

bool TimerHandle::IsRunning() const {
    return id_ != 0 && engine::Engine::HasInstance() && engine::Engine::Instance().scheduler().IsPending(id_);
}

void TimerHandle::Cancel() const {
    if (id_ == 0 || !engine::Engine::HasInstance()) return;
    engine::Engine::Instance().scheduler().Cancel(id_);
}

}  // namespace game
