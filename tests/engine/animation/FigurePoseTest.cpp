/*
 * Builds simple figures of chosen heights and checks where FigurePose puts their joints at rest,
 * in a walk and in a lunge. The first tests pass a motion and a phase directly; the last drives an
 * Animator and checks that the pose read from it matches the blend of its states. Points are
 * compared in the figure's own space, with the ground at y 0 and the figure facing +Z.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/FigurePose.h"
#include "engine/render/FigureBuilder.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

std::shared_ptr<const FigureModel> Person(float height) {
    FigureBuilder b("test", {.height = height, .headSize = height * 0.13f});
    b.Person({});
    return b.Build();
}

// Carries a point from the joint's own space into the figure's. The 1 in the fourth component lets
// the matrix's translation apply; with 0 only the rotation would count.
Vector3 JointAt(const FigureModel& m, const FigurePose& pose, FigureJoint joint, Vector3 local = {}) {
    const FigureJointMatrices joints = JointMatricesOf(m, pose);
    return Vector3(glm::vec3(joints[static_cast<size_t>(joint)] * glm::vec4(glm::vec3(local), 1)));
}

TEST(FigurePoseTest, AtRestThePersonStandsOnItsFeetWithTheHeadOnTop) {
    auto m = Person(1.8f);
    FigurePose rest = FigurePose::Of(*m, FigureMotion::Idle, 0);
    const Vector3 crown = JointAt(*m, rest, FigureJoint::Head, {0, 1.8f * 0.13f, 0});
    EXPECT_NEAR(crown.y, 1.8f, 0.06f);
    // The leg is 0.47 of the height and the shin half of that, so at 1.8 the ankle lies 0.423
    // below the knee joint.
    const Vector3 ankle = JointAt(*m, rest, FigureJoint::LowerLegL, {0, -1.8f * 0.47f * 0.5f, 0});
    EXPECT_NEAR(ankle.y, 0, 0.02f);
    EXPECT_LT(ankle.x, 0);  // the figure's left is -X, as it faces +Z
}

TEST(FigurePoseTest, AWalkPutsOneFootForwardThenTheOther) {
    auto m = Person(1.7f);
    const float shin = 1.7f * 0.47f * 0.5f;
    auto foot = [&](float phase, FigureJoint leg) {
        return JointAt(*m, FigurePose::Of(*m, FigureMotion::Walk, phase), leg, {0, -shin, 0}).z;
    };
    EXPECT_GT(foot(0.25f, FigureJoint::LowerLegL), 0.1f);
    EXPECT_LT(foot(0.25f, FigureJoint::LowerLegR), -0.1f);
    EXPECT_LT(foot(0.75f, FigureJoint::LowerLegL), -0.1f);
    // A loop: a phase past one is the same place in the next cycle.
    EXPECT_NEAR(foot(1.25f, FigureJoint::LowerLegL), foot(0.25f, FigureJoint::LowerLegL), 1e-4f);
}

// Whatever its height, a figure's lunge brings its face to the viewer's eyes,
// in front of its feet and looking ahead.
TEST(FigurePoseTest, TheCatchBringsTheFaceToTheViewersEyes) {
    for (float height : {1.3f, 1.8f, 2.7f}) {
        SCOPED_TRACE(height);
        FigureBuilder b("test", {.height = height, .headSize = height * 0.13f});
        b.Person({}).CatchEyeHeight(1.5f);
        auto m = b.Build();
        FigurePose lunge = FigurePose::Of(*m, FigureMotion::Catch, 1);
        const Vector3 face = PosedHeadPoint(*m, lunge, m->face);
        EXPECT_NEAR(face.y, 1.5f, 0.15f);
        EXPECT_GT(face.z, 0.f);
        // A point 0.1 further back in the head's own space. If the head pitched straight down,
        // both points would have nearly the same z.
        const Vector3 behind = PosedHeadPoint(*m, lunge, m->face - Vector3{0, 0, 0.1f});
        EXPECT_GT(face.z, behind.z);  // the face looks forward, not at the floor
    }
}

class FigureAnimatorTest : public testing_support::EngineTest {};

TEST_F(FigureAnimatorTest, ACrossFadeBlendsThePoseFromTheOldStateToTheNew) {
    auto m = Person(1.7f);
    Animator* a = Make("pupil")->AddComponent<Animator>();
    a->AddState({"idle", 2, true});
    a->AddState({"catch", 1, false});
    // Before any state is played, the pose falls back to Idle at phase 0.
    EXPECT_EQ(FigurePose::Of(*m, a).rotation[1], FigurePose::Of(*m, FigureMotion::Idle, 0).rotation[1]);
    a->Play("idle");
    a->CrossFade("catch", 0.4f);
    // Half of the 0.4 s fade, so the blend should lie midway between the two poses.
    Step(0.2f);
    const size_t chest = static_cast<size_t>(FigureJoint::Chest);
    const Quaternion blended = FigurePose::Of(*m, a).rotation[chest];
    const Quaternion from =
        FigurePose::Of(*m, FigureMotion::Idle, a->fadingFromNormalizedTime()).rotation[chest];
    const Quaternion to = FigurePose::Of(*m, FigureMotion::Catch, a->normalizedTime()).rotation[chest];
    EXPECT_NEAR(Quaternion::Angle(from, blended), Quaternion::Angle(from, to) * 0.5f, 0.5f);
    // 0.5 s in all, past the end of the fade, so only the new state shapes the pose.
    Step(0.3f);
    EXPECT_EQ(FigurePose::Of(*m, a).rotation[chest],
              FigurePose::Of(*m, FigureMotion::Catch, a->normalizedTime()).rotation[chest]);
}

}  // namespace
