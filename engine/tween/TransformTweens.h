#pragma once
// Tweens of a transform's world position: a straight move and a jump arc.
// Each belongs to the transform's object, so it dies with it, and runs on
// scaled game time with a linear ease unless the caller changes that.
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine::Tweens {

// From where `t` stands now to `end` in a straight line.
TweenPtr Move(Transform& t, Vector3 end, float seconds);
// From where `t` stands now to `end` in one arc that rises `height` above
// the straight line halfway.
TweenPtr Jump(Transform& t, Vector3 end, float height, float seconds);
// The arc's point `progress` (0 to 1) of the way.
Vector3 JumpPoint(Vector3 start, Vector3 end, float height, float progress);

}  // namespace engine::Tweens
