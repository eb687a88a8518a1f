#pragma once
// A solid (or a trigger volume) on a scene object. While the component is
// active and enabled it stands in the engine's physics world, on its object's
// layer, where its transform puts it; its `center` is an offset in the
// object's own frame, and the object's scale sizes it. A collider on (or
// under) an object with a Rigidbody moves with that body.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsIds.h"

namespace engine {

class PhysicsSystem;
class PlacedShape;
class Rigidbody;
class Transform;

class Collider : public Component {
  public:
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger);
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);

    // A promise that the collider never moves: walls, floors, furniture. The
    // world then checks its transform once per fixed step instead of before
    // every query, which keeps queries cheap in a school of 2,000 walls. A
    // static collider that moves anyway is picked up at the next fixed step
    // (with a warning in the log), so queries until then see it where it was.
    bool isStatic() const { return isStatic_; }
    void SetStatic(bool isStatic);

    // The enabled Rigidbody this collider moves with, or null (a static collider).
    Rigidbody* attachedRigidbody() const { return rigidbody_; }
    // The point of this collider nearest to `position`, where its transform
    // puts it now; `position` itself when inside.
    Vector3 ClosestPoint(Vector3 position) const;
    // The world's handle while the collider is in the world; empty otherwise.
    ColliderId id() const { return id_; }

    // The shape in world units for a transform of the given scale.
    virtual ColliderShape ScaledShape(Vector3 lossyScale) const = 0;

    void OnEnable() final;
    void OnDisable() final;

  protected:
    // Subclasses call this when a size changes.
    void MarkShapeChanged() { shapeChanged_ = true; }

  private:
    friend class PhysicsSystem;
    PlacedShape Placement() const;

    bool isTrigger_ = false;
    bool isStatic_ = false;
    bool warnedMoved_ = false;
    Vector3 center_;
    PhysicsSystem* system_ = nullptr;  // the system it is registered with
    ColliderId id_;
    Rigidbody* rigidbody_ = nullptr;
    size_t index_ = 0;  // in the system's list of its kind
    uint64_t syncedVersion_ = 0;
    const Transform* syncedParent_ = nullptr;
    int syncedLayer_ = 0;
    bool shapeChanged_ = false;
};

}  // namespace engine
