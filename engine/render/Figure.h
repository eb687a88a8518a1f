#pragma once
// A character's low-poly body: solid parts (boxes, balls, rods, cones) hung on
// a small humanoid skeleton, so the renderer can draw it posed in 3D. A model
// is built once per character by FigureBuilder and shared by every copy of
// the character; FigureRenderer puts it in the scene.
//
// Poses come from the object's Animator: the model maps the animator's state
// names to motions (idle, walk, run, attack, catch, ...), and FigurePose turns
// the state and its time into joint rotations.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/RenderComponent.h"

namespace engine {

class Animator;

// The skeleton every figure shares. Each joint turns about its pivot, which
// sits at `FigureModel::pivots[joint]` in the space of its parent joint.
enum class FigureJoint : uint8_t {
    Hips,       // the root: carries the torso and the legs
    Chest,      // child of Hips
    Head,       // child of Chest
    UpperArmL,  // children of Chest ("L" is the figure's own left)
    LowerArmL,
    UpperArmR,
    LowerArmR,  // props held in the right hand hang here
    UpperLegL,  // children of Hips
    LowerLegL,
    UpperLegR,
    LowerLegR,
    Count
};
inline constexpr size_t kFigureJointCount = static_cast<size_t>(FigureJoint::Count);
// The parent of each joint; Hips has none (it hangs on the object's transform).
FigureJoint FigureParent(FigureJoint joint);

enum class FigureShape : uint8_t {
    Box,   // centred on its offset
    Ball,  // an ellipsoid filling the box of its size
    Rod,   // a cylinder along its local Y
    Cone,  // a cone along its local Y, the point at +Y
    Count
};

struct FigurePart {
    FigureJoint joint = FigureJoint::Chest;
    FigureShape shape = FigureShape::Box;
    Vector3 size = Vector3::one();  // full extent in world units
    Vector3 offset;                 // centre, from the joint's pivot
    Vector3 euler;                  // degrees, about the centre
    Color color = Color::white();
    bool glows = false;  // eyes and lamps: drawn at full colour in the dark
    // A prop the game shows and hides (the head teacher's ruler): drawn only
    // while FigureRenderer::props[prop] is active. -1: always drawn.
    int prop = -1;
};

// What a figure does; an animator state is drawn as one of these.
enum class FigureMotion : uint8_t {
    Idle,    // standing, breathing
    Walk,    // a looping stride
    Run,     // a longer, faster stride, leaning forward
    Attack,  // the right arm raised and brought down (a slap, a grab, a throw)
    Reach,   // both arms held out in front (a hug, a grab, a gift)
    Jump,    // hopping on the spot (a skipping rope)
    Catch,   // lunging at the viewer: bent forward, arms out, face at eye height
    Count
};

struct FigureModel {
    std::string name;
    float height = 1.8f;  // top of the head above the feet
    std::array<Vector3, kFigureJointCount> pivots{};
    std::vector<FigurePart> parts;
    // Animator state name -> motion. States not listed are drawn as Idle.
    std::vector<std::pair<std::string, FigureMotion>> clips;
    // The middle of the face, in the Head joint's space: what a close-up aims at.
    Vector3 face;
    // How far the legs swing in a stride, in degrees; a waddle is small.
    float stride = 32;
    // The height of the eyes it lunges at in its Catch: the face comes down
    // (or up) to them.
    float catchEyeHeight = 1.5f;

    FigureMotion MotionFor(std::string_view state) const;
};

// Draws a FigureModel at this object's transform (the feet at its position,
// facing its forward). The renderer writes back `isVisible` only.
class FigureRenderer : public RenderComponent {
  public:
    FigureRenderer() : RenderComponent(Kind::Figure) {}
    std::shared_ptr<const FigureModel> model;
    // Poses the figure; none: it stands idle.
    Ref<Animator> animator;
    // The scene objects that switch the model's props on and off, by slot.
    std::vector<Ref<GameObject>> props;
    Color tint = Color::white();
    bool isVisible = false;
    // Whether a part is drawn now (its prop, if any, is shown).
    bool Shows(const FigurePart& part) const;
};

}  // namespace engine
