#pragma once
// Builds a character's figure from parts. This is how every character gets
// its look in the 3D school:
//
//   FigureBuilder b("principal", {.height = 1.85f, .shoulders = 0.5f});
//   b.Person({.skin = ..., .hair = ..., .top = grey, .bottom = grey, ...});
//   b.Part(FigureJoint::Chest, FigureShape::Ball, {0.05f, 0.05f, 0.03f},
//          b.OnChest(0.15f, 0.8f), yellow);  // the whistle
//   b.Clip("detention", FigureMotion::Reach);
//   return b.Build();
//
// The body plan (FigureBody) places the joints; Person() gives a plain person
// (legs, shoes, torso, arms, hands, head, hair, eyes) in the look's colours;
// Part() adds anything else to a joint: hats, props in the hand, a cart, a
// tail. Non-human characters skip Person() and build from Part() alone. The
// figure faces +Z, offsets are from the joint's pivot in world units, and the
// helpers below give the usual places to hang things.
//
// Clip() names the Animator states that play a motion; "idle", "walk", "run"
// and "catch" are mapped already (GaitDriver plays the first three).
#include <memory>
#include <string>

#include "engine/render/Figure.h"

namespace engine {

struct FigureBody {
    float height = 1.7f;      // feet to the top of the head
    float shoulders = 0.44f;  // shoulder width
    float girth = 0.24f;      // the torso's depth
    float headSize = 0.27f;   // the head's height
    float legShare = 0.47f;   // share of the height below the hips
    float armShare = 0.36f;   // an arm's length as a share of the height
    float limb = 0.11f;       // arm and leg thickness
};

struct PersonLook {
    Color skin{0.86f, 0.7f, 0.57f, 1};
    Color hair{0.2f, 0.14f, 0.08f, 1};
    Color top{0.5f, 0.5f, 0.55f, 1};
    Color bottom{0.2f, 0.2f, 0.25f, 1};
    Color shoes{0.08f, 0.07f, 0.07f, 1};
    Color eyes{0.08f, 0.08f, 0.1f, 1};
    bool skirt = false;     // a skirt over the upper legs instead of trousers
    bool bareArms = false;  // short sleeves: the forearms show skin
};

class FigureBuilder {
  public:
    explicit FigureBuilder(std::string name, const FigureBody& body = {});

    FigureBuilder& Person(const PersonLook& look);
    FigureBuilder& Part(FigureJoint joint, FigureShape shape, Vector3 size, Vector3 offset, Color color,
                        Vector3 euler = {});
    // A part drawn at full colour whatever the light (eyes that shine, a lamp).
    FigureBuilder& Glow(FigureJoint joint, FigureShape shape, Vector3 size, Vector3 offset, Color color);
    // The part added last belongs to prop slot `slot` (see FigurePart::prop).
    FigureBuilder& AsProp(int slot);
    FigureBuilder& Clip(std::string state, FigureMotion motion);
    FigureBuilder& Stride(float degrees);
    // The middle of the face in the Head joint's space (Person() sets it).
    FigureBuilder& Face(Vector3 inHead);
    FigureBuilder& CatchEyeHeight(float height);

    // Places to hang parts: the palm of the right hand (in LowerArmR), a point
    // on the chest's front at a share of its height (in Chest), the crown of
    // the head (in Head).
    Vector3 RightHand() const;
    Vector3 OnChest(float across, float up) const;
    Vector3 Crown() const;
    const FigureBody& body() const { return body_; }

    std::shared_ptr<const FigureModel> Build() const;

  private:
    float UpperLeg() const { return body_.height * body_.legShare * 0.5f; }
    float UpperArm() const { return body_.height * body_.armShare * 0.5f; }
    float ChestHeight() const;
    FigureBody body_;
    FigureModel model_;
};

}  // namespace engine
