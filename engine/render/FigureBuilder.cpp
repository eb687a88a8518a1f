/*
 * Turns a body plan into joint pivots and a list of coloured parts, gathered in one model that
 * Build() copies out. The constructor places the pivots and default clips first; the chained calls
 * then append parts or overwrite settings, so their order matters. Person() and the hanging-place
 * helpers work from the same proportions as the pivots, which keeps limbs, clothes and props
 * meeting at the joints.
 */
#include "engine/render/FigureBuilder.h"

#include <algorithm>

namespace engine {

namespace {
constexpr Color kEyeWhite{0.92f, 0.9f, 0.86f, 1};
size_t Index(FigureJoint j) {
    return static_cast<size_t>(j);
}
// The share of the torso below the waist, carried by the hips.
constexpr float kPelvisShare = 0.3f;
}  // namespace

// Stacks the joints so that the pieces add up to the height. With the default body the legs take
// 0.799 of 1.7, the neck 0.051 and the head 0.27, leaving a torso of 0.58: 0.174 of pelvis and
// 0.406 of chest. The body must leave a positive torso.
FigureBuilder::FigureBuilder(std::string name, const FigureBody& body) : body_(body) {
    model_.name = std::move(name);
    model_.height = body.height;
    const float legs = body.height * body.legShare;
    const float torso = body.height - legs - body.headSize - body.height * 0.03f;
    const float pelvis = torso * kPelvisShare;
    auto& p = model_.pivots;
    p[Index(FigureJoint::Hips)] = {0, legs, 0};
    p[Index(FigureJoint::Chest)] = {0, pelvis, 0};
    p[Index(FigureJoint::Head)] = {0, ChestHeight() + body.height * 0.03f, 0};
    // Sets the arms just beyond the chest with a slight overlap: by default the pivot is at 0.264
    // and the arm's inner side at 0.209, inside the chest's edge at 0.22.
    const float shoulderX = body.shoulders * 0.5f + body.limb * 0.4f;
    const float shoulderY = ChestHeight() - body.limb * 0.6f;
    p[Index(FigureJoint::UpperArmL)] = {-shoulderX, shoulderY, 0};
    p[Index(FigureJoint::UpperArmR)] = {shoulderX, shoulderY, 0};
    p[Index(FigureJoint::LowerArmL)] = {0, -UpperArm(), 0};
    p[Index(FigureJoint::LowerArmR)] = {0, -UpperArm(), 0};
    const float hipX = body.shoulders * 0.22f;
    p[Index(FigureJoint::UpperLegL)] = {-hipX, 0, 0};
    p[Index(FigureJoint::UpperLegR)] = {hipX, 0, 0};
    // The knee sits halfway down the leg, so two equal halves bring the feet to y = 0.
    p[Index(FigureJoint::LowerLegL)] = {0, -UpperLeg(), 0};
    p[Index(FigureJoint::LowerLegR)] = {0, -UpperLeg(), 0};
    model_.face = {0, body.headSize * 0.5f, body.headSize * 0.42f};
    model_.clips = {{"idle", FigureMotion::Idle},
                    {"walk", FigureMotion::Walk},
                    {"run", FigureMotion::Run},
                    {"catch", FigureMotion::Catch}};
}

// Repeats the constructor's torso sum, neck gap included. Change both together, or the head no
// longer ends at the body's height.
float FigureBuilder::ChestHeight() const {
    const float legs = body_.height * body_.legShare;
    const float torso = body_.height - legs - body_.headSize - body_.height * 0.03f;
    return torso * (1 - kPelvisShare);
}

Vector3 FigureBuilder::RightHand() const {
    return {0, -UpperArm() - body_.limb * 0.5f, 0};
}
// `across` runs from -1 to 1 between the chest's sides, positive towards the figure's right; `up`
// runs from 0 at the waist to 1 at the top. By default (0.15, 0.8) gives x 0.033, y 0.325 and z
// 0.12, on the front face.
Vector3 FigureBuilder::OnChest(float across, float up) const {
    return {across * body_.shoulders * 0.5f, ChestHeight() * up, body_.girth * 0.5f};
}
Vector3 FigureBuilder::Crown() const {
    return {0, body_.headSize, 0};
}

FigureBuilder& FigureBuilder::Part(FigureJoint joint, FigureShape shape, Vector3 size, Vector3 offset,
                                   Color color, Vector3 euler) {
    // A part with no extent would vanish; keep every part at least a sliver.
    size = {std::max(size.x, 0.005f), std::max(size.y, 0.005f), std::max(size.z, 0.005f)};
    // `prop` is left out here and keeps its default of -1; AsProp() changes it afterwards.
    model_.parts.push_back({joint, shape, size, offset, euler, color, false});
    return *this;
}

FigureBuilder& FigureBuilder::Glow(FigureJoint joint, FigureShape shape, Vector3 size, Vector3 offset,
                                   Color color) {
    // Goes through Part() to get the same minimum size, then marks the part just added.
    Part(joint, shape, size, offset, color);
    model_.parts.back().glows = true;
    return *this;
}

// Appends to whatever parts are there already, sizing them from the body plan. The nose is the
// last part, so an AsProp() straight after would tag the nose alone.
FigureBuilder& FigureBuilder::Person(const PersonLook& look) {
    const FigureBody& b = body_;
    const float upperLeg = UpperLeg(), lowerLeg = UpperLeg();
    const float upperArm = UpperArm(), lowerArm = UpperArm() * 0.92f;
    // The Chest pivot sits at the top of the pelvis, so its height doubles as the pelvis's.
    const float pelvis = model_.pivots[Index(FigureJoint::Chest)].y;
    const float chest = ChestHeight();
    using J = FigureJoint;
    using S = FigureShape;
    // Shapes are centred on their offset; moving a limb down by half its length puts its top end
    // on the joint it turns about.
    for (J upper : {J::UpperLegL, J::UpperLegR}) {
        Part(upper, S::Rod, {b.limb * 1.25f, upperLeg, b.limb * 1.25f}, {0, -upperLeg * 0.5f, 0},
             look.skirt ? look.skin : look.bottom);
    }
    for (J lower : {J::LowerLegL, J::LowerLegR}) {
        Part(lower, S::Rod, {b.limb * 1.05f, lowerLeg, b.limb * 1.05f}, {0, -lowerLeg * 0.5f, 0},
             look.skirt ? look.skin : look.bottom);
        // Raised by half its own height so the sole lies level with the end of the leg, and pushed
        // forward to make toes.
        Part(lower, S::Box, {b.limb * 1.3f, b.limb * 0.6f, b.limb * 2.3f},
             {0, -lowerLeg + b.limb * 0.3f, b.limb * 0.45f}, look.shoes);
    }
    // Hung on the hips, so it stays put while the legs swing. It spans from 0.25 of an upper leg
    // above the hip joint to 0.85 below.
    if (look.skirt)
        Part(J::Hips, S::Cone, {b.shoulders * 1.3f, upperLeg * 1.1f, b.girth * 1.5f},
             {0, -upperLeg * 0.3f, 0}, look.bottom);
    // Reaches 0.2 of a limb's thickness past the pelvis at both ends, overlapping the chest and
    // the legs.
    Part(J::Hips, S::Box, {b.shoulders * 0.82f, pelvis + b.limb * 0.4f, b.girth * 0.95f},
         {0, pelvis * 0.5f, 0}, look.bottom);
    Part(J::Chest, S::Box, {b.shoulders, chest, b.girth}, {0, chest * 0.5f, 0}, look.top);
    // Longer than the neck gap, so it sinks into both the chest and the head.
    Part(J::Chest, S::Rod, {b.limb * 0.9f, b.height * 0.05f, b.limb * 0.9f},
         {0, chest + b.height * 0.015f, 0}, look.skin);
    for (J upper : {J::UpperArmL, J::UpperArmR})
        Part(upper, S::Rod, {b.limb, upperArm, b.limb}, {0, -upperArm * 0.5f, 0}, look.top);
    for (J lower : {J::LowerArmL, J::LowerArmR}) {
        Part(lower, S::Rod, {b.limb * 0.9f, lowerArm, b.limb * 0.9f}, {0, -lowerArm * 0.5f, 0},
             look.bareArms ? look.skin : look.top);
        Part(lower, S::Ball, {b.limb * 1.1f, b.limb * 1.3f, b.limb * 1.1f},
             {0, -lowerArm - b.limb * 0.45f, 0}, look.skin);
    }
    const float h = b.headSize;
    Part(J::Head, S::Ball, {h * 0.82f, h, h * 0.9f}, {0, h * 0.5f, 0}, look.skin);
    Part(J::Head, S::Ball, {h * 0.88f, h * 0.55f, h * 0.95f}, {0, h * 0.78f, -h * 0.05f}, look.hair);
    for (float side : {-1.f, 1.f}) {
        // The coloured ball is set deeper forward than the white: its front reaches 0.47 of the
        // head size against 0.45, so it shows through.
        Part(J::Head, S::Ball, {h * 0.17f, h * 0.12f, h * 0.08f}, {side * h * 0.17f, h * 0.52f, h * 0.41f},
             kEyeWhite);
        Part(J::Head, S::Ball, {h * 0.08f, h * 0.08f, h * 0.05f}, {side * h * 0.17f, h * 0.52f, h * 0.445f},
             look.eyes);
    }
    Part(J::Head, S::Box, {h * 0.07f, h * 0.16f, h * 0.1f}, {0, h * 0.4f, h * 0.44f}, look.skin);
    // Overwrites any earlier Face(), so a custom face must be set after Person().
    Face({0, h * 0.5f, h * 0.42f});
    return *this;
}

// Does nothing while there are no parts.
FigureBuilder& FigureBuilder::AsProp(int slot) {
    if (!model_.parts.empty()) model_.parts.back().prop = slot;
    return *this;
}

// Keeps one entry per state: naming a mapped state, such as "run", replaces its motion.
FigureBuilder& FigureBuilder::Clip(std::string state, FigureMotion motion) {
    for (auto& clip : model_.clips)
        if (clip.first == state) {
            clip.second = motion;
            return *this;
        }
    model_.clips.emplace_back(std::move(state), motion);
    return *this;
}

FigureBuilder& FigureBuilder::Stride(float degrees) {
    model_.stride = degrees;
    return *this;
}
FigureBuilder& FigureBuilder::Face(Vector3 inHead) {
    model_.face = inHead;
    return *this;
}
FigureBuilder& FigureBuilder::CatchEyeHeight(float height) {
    model_.catchEyeHeight = height;
    return *this;
}

// Hands out a copy, so further calls on the builder don't reach models already built.
std::shared_ptr<const FigureModel> FigureBuilder::Build() const {
    return std::make_shared<const FigureModel>(model_);
}

}  // namespace engine
