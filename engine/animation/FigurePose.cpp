/*
 * Turns a motion and a phase into joint rotations and a hip offset, from sine waves and eased
 * ramps. The animator overload picks the motion for the current state, samples it, and during a
 * cross-fade samples the fading state too and blends the two poses. Matrices are then built from
 * parent to child. The lunge runs that step itself on trial poses to find how far the chest must
 * bend. Nothing is kept between calls.
 */
#include "engine/animation/FigurePose.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
constexpr float kTau = 6.2831853f;

size_t Index(FigureJoint j) {
    return static_cast<size_t>(j);
}
// Eased ramp from 0 at e0 to 1 at e1, held at those values outside: Smooth(0.4, 0.6, 0.45) has t =
// 0.25 and gives about 0.156. The edges must differ, or it divides by zero.
float Smooth(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

// Positive X turns a limb's far end backwards and the chest forwards (the
// world is left-handed, +Z forward), so a leg steps forward with a negative X.
struct PoseWriter {
    FigurePose pose;
    // Replaces the joint's rotation rather than adding to it, so a motion can lay down ArmsAtRest
    // first and then turn one arm again.
    void Turn(FigureJoint j, float x, float y = 0, float z = 0) {
        pose.rotation[Index(j)] = Quaternion::Euler(x, y, z);
    }
};

void ArmsAtRest(PoseWriter& w, float spread) {
    w.Turn(FigureJoint::UpperArmL, 0, 0, -spread);
    w.Turn(FigureJoint::UpperArmR, 0, 0, spread);
    w.Turn(FigureJoint::LowerArmL, -8);
    w.Turn(FigureJoint::LowerArmR, -8);
}

// At phase 0 the legs pass each other; at 0.25 the left leg is fully forward and the right fully
// back, and at 0.75 they have swapped. Each arm swings against the leg on its own side.
void Stride(PoseWriter& w, const FigureModel& m, float phase, float amount, float lean) {
    const float s = std::sin(phase * kTau), c = std::cos(phase * kTau);
    const float legSwing = m.stride * amount;
    w.Turn(FigureJoint::UpperLegL, -legSwing * s);
    w.Turn(FigureJoint::UpperLegR, legSwing * s);
    // The knee bends as the leg swings through, never backwards.
    w.Turn(FigureJoint::LowerLegL, legSwing * 1.1f * std::max(0.f, c));
    w.Turn(FigureJoint::LowerLegR, legSwing * 1.1f * std::max(0.f, -c));
    w.Turn(FigureJoint::UpperArmL, legSwing * 0.8f * s, 0, -5);
    w.Turn(FigureJoint::UpperArmR, -legSwing * 0.8f * s, 0, 5);
    // -15 at a walk (amount 1), -42.5 at a run (1.5).
    const float elbow = -15 - 55 * (amount - 1);
    w.Turn(FigureJoint::LowerArmL, elbow);
    w.Turn(FigureJoint::LowerArmR, elbow);
    w.Turn(FigureJoint::Chest, lean, 4 * s * amount);
    w.Turn(FigureJoint::Head, -lean * 0.6f);
    // The hips rise twice a cycle: highest as the legs pass, back at rest height at full stride.
    w.pose.rootOffset = {0, m.height * 0.018f * amount * std::abs(c), 0};
}

// The lunge at full stretch: the chest bent forward by `lean`, the head
// tipped back up to look ahead, the hips moved by `lift`.
FigurePose LungePose(float lean, float lift) {
    PoseWriter w;
    w.Turn(FigureJoint::Chest, lean);
    w.Turn(FigureJoint::Head, -lean * 0.85f);
    w.pose.rootOffset = {0, lift, 0};
    return w.pose;
}

float FaceHeight(const FigureModel& m, float lean, float lift) {
    return PosedHeadPoint(m, LungePose(lean, lift), m.face).y;
}

// Bends the chest forward (and the knees a little) until the face comes down
// to `catchEyeHeight` ahead of the figure; one too short for that leaps up.
void Lunge(PoseWriter& w, const FigureModel& m, float t) {
    const float e = Smooth(0.f, 0.6f, t);
    const float upright = FaceHeight(m, 0, 0);
    float lean = 0, lift = 0;
    if (upright < m.catchEyeHeight) {
        lift = m.catchEyeHeight - upright;
    } else {
        // The knees give a quarter of the way; the waist does the rest.
        lift = -(upright - m.catchEyeHeight) * 0.25f;
        // Halves the range 24 times, which relies on the face sinking as the lean grows; a face
        // still too high at 110 leaves the lean close to 110. With the face at 1.6 and the target
        // at 1.2, the lift is -0.1 and the lean has to find the other 0.3.
        float lo = 0, hi = 110;
        for (int i = 0; i < 24; ++i) {
            const float mid = (lo + hi) * 0.5f;
            (FaceHeight(m, mid, lift) > m.catchEyeHeight ? lo : hi) = mid;
        }
        lean = (lo + hi) * 0.5f;
    }
    // Chest, head and hips must keep the same factors as LungePose: at e = 1 they form the very
    // pose that the search measured.
    w.Turn(FigureJoint::Chest, lean * e);
    w.Turn(FigureJoint::Head, -lean * 0.85f * e);
    w.Turn(FigureJoint::UpperArmL, (-70 - lean) * e, 0, -25 * e);
    w.Turn(FigureJoint::UpperArmR, (-70 - lean) * e, 0, 25 * e);
    w.Turn(FigureJoint::LowerArmL, -25 * e);
    w.Turn(FigureJoint::LowerArmR, -25 * e);
    const float bend = lift < 0 ? 1.f : 0.f;
    w.Turn(FigureJoint::UpperLegL, -20 * e * bend);
    w.Turn(FigureJoint::UpperLegR, -20 * e * bend);
    w.Turn(FigureJoint::LowerLegL, 40 * e * bend);
    w.Turn(FigureJoint::LowerLegR, 40 * e * bend);
    w.pose.rootOffset = {0, lift * e, 0};
}
}  // namespace

FigurePose FigurePose::Of(const FigureModel& m, FigureMotion motion, float phase) {
    PoseWriter w;
    // Phase 2.25 gives loop 0.25 and once 1. At exactly 1, loop is back at 0 while once stays at
    // the end.
    const float loop = phase - std::floor(phase);
    const float once = std::clamp(phase, 0.f, 1.f);
    switch (motion) {
        case FigureMotion::Idle: {
            const float breath = std::sin(loop * kTau);
            ArmsAtRest(w, 5 + breath);
            w.Turn(FigureJoint::Chest, 1.5f * breath);
            // Half a sine wave: the head turns to one side and is back at 0 when the loop wraps,
            // so it does not jump.
            w.Turn(FigureJoint::Head, -1.f * breath, 3 * std::sin(loop * kTau * 0.5f));
            break;
        }
        case FigureMotion::Walk:
            Stride(w, m, loop, 1, 3);
            break;
        case FigureMotion::Run:
            Stride(w, m, loop, 1.5f, 14);
            break;
        case FigureMotion::Attack: {
            // Up over the shoulder, then down hard across the body.
            const float raise = Smooth(0.f, 0.4f, once), strike = Smooth(0.4f, 0.6f, once),
                        back = Smooth(0.7f, 1.f, once);
            // Goes from 0 to -165 at 0.4, to -40 at 0.6 and back to 0 at 1; the arm comes home
            // because 125 + 40 cancels 165.
            const float arm = -165 * raise + 125 * strike + 40 * back;
            ArmsAtRest(w, 6);
            w.Turn(FigureJoint::UpperArmR, arm, 0, 10);
            w.Turn(FigureJoint::LowerArmR, -30 * raise * (1 - back));
            w.Turn(FigureJoint::Chest, 8 * strike * (1 - back), -15 * raise * (1 - back));
            break;
        }
        case FigureMotion::Reach: {
            const float e = Smooth(0.f, 0.5f, once);
            ArmsAtRest(w, 5);
            w.Turn(FigureJoint::UpperArmL, -85 * e, 0, -5);
            w.Turn(FigureJoint::UpperArmR, -85 * e, 0, 5);
            w.Turn(FigureJoint::Chest, 10 * e);
            break;
        }
        case FigureMotion::Jump: {
            // 0 at both ends of the cycle and 1 halfway, where the hips are up by a quarter of the
            // figure's height.
            const float hop = std::sin(loop * kTau * 0.5f);
            ArmsAtRest(w, 20 + 25 * hop);
            w.Turn(FigureJoint::UpperLegL, -15 * hop);
            w.Turn(FigureJoint::UpperLegR, -15 * hop);
            w.Turn(FigureJoint::LowerLegL, 30 * hop);
            w.Turn(FigureJoint::LowerLegR, 30 * hop);
            w.pose.rootOffset = {0, m.height * 0.25f * hop, 0};
            break;
        }
        case FigureMotion::Catch:
            Lunge(w, m, once);
            break;
        default:
            break;
    }
    return w.pose;
}

FigurePose FigurePose::Of(const FigureModel& model, const Animator* animator) {
    if (!animator || animator->currentState().empty()) return Of(model, FigureMotion::Idle, 0);
    FigurePose now = Of(model, model.MotionFor(animator->currentState()), animator->normalizedTime());
    if (!animator->IsInTransition()) return now;
    FigurePose before =
        Of(model, model.MotionFor(animator->fadingFromState()), animator->fadingFromNormalizedTime());
    return Blend(before, now, animator->transitionWeight());
}

FigurePose FigurePose::Blend(const FigurePose& a, const FigurePose& b, float weight) {
    FigurePose out;
    for (size_t i = 0; i < kFigureJointCount; ++i)
        out.rotation[i] = Quaternion::Slerp(a.rotation[i], b.rotation[i], weight);
    out.rootOffset = Vector3::Lerp(a.rootOffset, b.rootOffset, weight);
    return out;
}

FigureJointMatrices JointMatricesOf(const FigureModel& model, const FigurePose& pose) {
    FigureJointMatrices out;
    // Parents come before their children in the joint order.
    for (size_t i = 0; i < kFigureJointCount; ++i) {
        const FigureJoint parent = FigureParent(static_cast<FigureJoint>(i));
        glm::vec3 pivot = model.pivots[i];
        glm::mat4 base(1);
        if (parent == FigureJoint::Count)
            pivot += glm::vec3(pose.rootOffset);
        else
            base = out[Index(parent)];
        // Translating before rotating makes the joint turn about its pivot. Only a joint without a
        // parent adds the root offset; the others inherit it through base.
        out[i] = glm::translate(base, pivot) * glm::mat4_cast(pose.rotation[i].q);
    }
    return out;
}

Vector3 PosedHeadPoint(const FigureModel& model, const FigurePose& pose, Vector3 inHead) {
    const FigureJointMatrices joints = JointMatricesOf(model, pose);
    return Vector3(glm::vec3(joints[Index(FigureJoint::Head)] * glm::vec4(glm::vec3(inHead), 1)));
}

}  // namespace engine
