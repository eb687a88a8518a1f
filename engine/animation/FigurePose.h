#pragma once
// Poses a FigureModel: each motion is a small procedural clip over the shared
// skeleton (a stride, a slap, a lunge), evaluated at a point of the animator
// state that plays it and blended across the animator's cross-fades. The
// result is each joint's placement relative to the figure's feet, which the
// renderer multiplies with the object's transform.
#include <array>
#include <glm/mat4x4.hpp>

#include "engine/math/Quaternion.h"
#include "engine/render/Figure.h"

namespace engine {

struct FigurePose {
    std::array<Quaternion, kFigureJointCount>
        rotation{};      // each joint about its pivot, in its parent's space
    Vector3 rootOffset;  // the hips moved from rest (bob, crouch)

    // `motion` at `phase`: for looping motions the fraction of a cycle
    // (anything past 1 wraps), for one-shots how far they have come (0..1).
    static FigurePose Of(const FigureModel& model, FigureMotion motion, float phase);
    // What the animator plays, cross-fades included; idle without one.
    static FigurePose Of(const FigureModel& model, const Animator* animator);
    static FigurePose Blend(const FigurePose& a, const FigurePose& b, float weight);
};

using FigureJointMatrices = std::array<glm::mat4, kFigureJointCount>;
// Each joint's space relative to the figure's root (the feet, +Z forward).
FigureJointMatrices JointMatricesOf(const FigureModel& model, const FigurePose& pose);
// A point given in the Head joint's space (such as the face), posed, in the
// figure's root space.
Vector3 PosedHeadPoint(const FigureModel& model, const FigurePose& pose, Vector3 inHead);

}  // namespace engine
