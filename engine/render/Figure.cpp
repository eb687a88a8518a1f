/*
 * Looks up a joint's parent, the motion for a state name, and whether a part is shown.
 */
#include "engine/render/Figure.h"

#include "engine/core/GameObject.h"

namespace engine {

// Count means no parent, so a climb from LowerArmL passes UpperArmL, Chest and Hips, then ends.
FigureJoint FigureParent(FigureJoint joint) {
    switch (joint) {
        case FigureJoint::Chest:
        case FigureJoint::UpperLegL:
        case FigureJoint::UpperLegR:
            return FigureJoint::Hips;
        case FigureJoint::Head:
        case FigureJoint::UpperArmL:
        case FigureJoint::UpperArmR:
            return FigureJoint::Chest;
        case FigureJoint::LowerArmL:
            return FigureJoint::UpperArmL;
        case FigureJoint::LowerArmR:
            return FigureJoint::UpperArmR;
        case FigureJoint::LowerLegL:
            return FigureJoint::UpperLegL;
        case FigureJoint::LowerLegR:
            return FigureJoint::UpperLegR;
        default:
            return FigureJoint::Count;
    }
}

// The first clip with a matching name wins; an unknown state falls back to Idle.
FigureMotion FigureModel::MotionFor(std::string_view state) const {
    for (const auto& [name, motion] : clips)
        if (name == state) return motion;
    return FigureMotion::Idle;
}

bool FigureRenderer::Shows(const FigurePart& part) const {
    // A negative index marks a part tied to no prop. This must precede the cast, which would turn
    // -1 into a huge index and hide the part.
    if (part.prop < 0) return true;
    if (static_cast<size_t>(part.prop) >= props.size()) return false;
    const GameObject* prop = props[static_cast<size_t>(part.prop)].Get();
    return prop && prop->activeInHierarchy();
}

}  // namespace engine
