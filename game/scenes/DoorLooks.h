#pragma once
// What the school's doors look like, built from the renderer's boxes: a leaf
// is a painted panel with a wired-glass window in its frame, a rail across
// the middle, a steel kick plate and a lever handle on both faces; the
// doorway has a frame of two posts and a head. The leaf's parts turn with it
// as it swings; the frame never moves, so it is drawn and lit with the walls.
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace game::DoorLooks {

// On the leaf's hinge pivot: the leaf reaches `towardsMiddle` (+1 or -1) along
// x from the hinge. Its panel is the first box, the one the swing test reads.
void Leaf(engine::GameObject& pivot, float width, float height, float thickness, float towardsMiddle,
          engine::Color paint);
// On an object at the doorway's foot, in the door's own space.
void Frame(engine::GameObject& frame, float width, float height);

}  // namespace game::DoorLooks
