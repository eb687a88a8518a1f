#pragma once
// The head teacher as the other features reach him: where he stands (the
// think pad's danger gauge reads it). He publishes himself when he starts.
#include "engine/math/Vector.h"
#include "game/foundation/Peer.h"

namespace game {

class IGorvo {
  public:
    virtual ~IGorvo() = default;

    // The scene's head teacher once he has started; null before and once he is gone.
    static IGorvo* Instance() { return instance_.Get(); }

    virtual engine::Vector3 Position() const = 0;

  protected:
    static inline Peer<IGorvo> instance_;
};

}  // namespace game
