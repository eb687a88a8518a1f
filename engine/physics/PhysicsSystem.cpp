/*
 * Mirrors the scene's Collider and Rigidbody components into a PhysicsWorld and carries the
 * results back. A registered component holds its world handle, its index in one of the lists here
 * and the transform version last copied, so syncing an unmoved one costs little more than a
 * comparison. A fixed step syncs statics, then bodies, then the other colliders, steps the world,
 * writes body positions back and finally hands out trigger contacts. Registering and unregistering
 * keep the lists, the handles and the collider-to-body links in agreement.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PlacedShape.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

PhysicsSystem& PhysicsSystem::Of(Engine& engine) {
    if (auto* physics = engine.GetSystem<PhysicsSystem>()) return *physics;
    return engine.AddSystem(std::make_unique<PhysicsSystem>());
}

PhysicsSystem* PhysicsSystem::Current() {
    return Engine::HasInstance() ? Engine::Instance().GetSystem<PhysicsSystem>() : nullptr;
}

// Works because Register stores the component's address as user data. A handle whose collider has
// been removed gives null, which Deliver relies on.
Collider* PhysicsSystem::ColliderOf(ColliderId id) const {
    return static_cast<Collider*>(world_.UserData(id));
}

// ---- membership --------------------------------------------------------

void PhysicsSystem::Register(Collider& c) {
    // A second registration would add another world collider and list entry while overwriting the
    // handle and index of the first, so it is ignored.
    if (c.system_) return;
    const PlacedShape placed = c.Placement();
    ColliderDesc desc;
    desc.shape = placed.shape();
    desc.position = placed.position();
    desc.rotation = placed.rotation();
    desc.layer = c.gameObject().layer();
    desc.isTrigger = c.isTrigger_;
    desc.userData = &c;
    c.id_ = world_.AddCollider(desc);
    c.system_ = this;
    // The current size is the index the push_back below will give it.
    c.index_ = ListOf(c).size();
    c.syncedVersion_ = c.transform().HierarchyVersion();
    c.syncedParent_ = c.transform().parent();
    c.syncedLayer_ = desc.layer;
    c.shapeChanged_ = false;
    ListOf(c).push_back(&c);
    // Comes last because attaching needs the world handle set above.
    Attach(c);
}

void PhysicsSystem::Unregister(Collider& c) {
    if (c.system_ != this) return;
    world_.RemoveCollider(c.id_);
    Unlist(c);
    c.system_ = nullptr;
    c.id_ = {};
    c.rigidbody_ = nullptr;
}

std::vector<Collider*>& PhysicsSystem::ListOf(const Collider& c) {
    return c.isStatic() ? statics_ : colliders_;
}

// Fills the gap with the last entry, so removal takes constant time but does not keep the order.
// Removing A from [A, B, C] gives [C, B], with C's index now 0. The list is chosen by the
// collider's current static flag, which must therefore still match the list it is in.
void PhysicsSystem::Unlist(Collider& c) {
    std::vector<Collider*>& list = ListOf(c);
    Collider* last = list.back();
    list[c.index_] = last;
    last->index_ = c.index_;
    list.pop_back();
}

// Moves a registered collider to the other list (called before its flag flips).
void PhysicsSystem::Restow(Collider& c, bool isStatic) {
    // Takes in a move made before the switch. Otherwise a collider turning static would carry that
    // move into SyncStatics and be warned about as if it had moved while static.
    Sync(c);
    Unlist(c);
    std::vector<Collider*>& list = isStatic ? statics_ : colliders_;
    c.index_ = list.size();
    list.push_back(&c);
}

void PhysicsSystem::Register(Rigidbody& body) {
    if (body.system_) return;
    body.id_ = world_.AddBody(body.transform().position());
    world_.SetBodyVelocity(body.id_, body.velocity_);
    body.system_ = this;
    body.index_ = bodies_.size();
    body.syncedVersion_ = body.transform().HierarchyVersion();
    bodies_.push_back(&body);
    // The colliders at and below it now move with it.
    scratchColliders_.clear();
    body.gameObject().GetComponentsInChildren<Collider>(scratchColliders_, true);
    // Colliders not yet registered are skipped; their own Register attaches them. Attach looks for
    // the nearest body, so a collider below a nested body does not go to this one merely for being
    // in its subtree.
    for (Collider* c : scratchColliders_)
        if (c->system_ == this) Attach(*c);
}

void PhysicsSystem::Unregister(Rigidbody& body) {
    if (body.system_ != this) return;
    world_.RemoveBody(body.id_);
    Rigidbody* last = bodies_.back();
    bodies_[body.index_] = last;
    last->index_ = body.index_;
    bodies_.pop_back();
    body.system_ = nullptr;
    // Must be cleared before the loop below: Attach treats a body without a handle as none, so a
    // lookup that still finds this one cannot link colliders to a removed body.
    body.id_ = {};
    // Every collider it carried (found by its pointer, not through the scene
    // tree, which skips components already on their way out) goes to the next
    // body up, or stands static.
    for (auto* list : {&colliders_, &statics_})
        for (Collider* c : *list)
            if (c->rigidbody_ == &body) Attach(*c);
}

// The nearest Rigidbody at or above the collider carries it, if it is in the world.
void PhysicsSystem::Attach(Collider& c) {
    Rigidbody* body = c.gameObject().GetComponentInParent<Rigidbody>();
    // A body not registered yet has no handle, so the collider stands alone for now; the body's
    // Register attaches it later.
    if (body && !body->id_) body = nullptr;
    c.rigidbody_ = body;
    world_.AttachCollider(c.id_, body ? body->id_ : BodyId{});
}

// ---- keeping up with transforms ----------------------------------------

bool PhysicsSystem::Sync(Collider& c) {
    const Transform& t = c.transform();
    const uint64_t version = t.HierarchyVersion();
    // The version is read once at the top and stored below, so the comparison and the stored value
    // agree. The parent is checked as well because a change of parent also has to look up the body
    // again.
    const bool moved = version != c.syncedVersion_ || t.parent() != c.syncedParent_;
    if (moved || c.shapeChanged_) {
        const PlacedShape placed = c.Placement();
        world_.SetShape(c.id_, placed.shape());
        world_.SetPose(c.id_, placed.position(), placed.rotation());
        // A new parent may bring a different body.
        if (t.parent() != c.syncedParent_) Attach(c);
        c.syncedVersion_ = version;
        c.syncedParent_ = t.parent();
        c.shapeChanged_ = false;
    }
    // Compared on its own, outside the branch above, so a layer change alone is picked up without
    // placing the shape again.
    const int layer = c.gameObject().layer();
    if (layer != c.syncedLayer_) {
        world_.SetLayer(c.id_, layer);
        c.syncedLayer_ = layer;
    }
    // Reports movement only. A changed size or layer is synced too but returns false, so it does
    // not set off the warning for statics.
    return moved;
}

void PhysicsSystem::SyncStatics() {
    for (Collider* c : statics_) {
        // Sync stands first so that it runs even for a collider already warned about; only the
        // message is limited to one per collider.
        if (!Sync(*c) || c->warnedMoved_) continue;
        c->warnedMoved_ = true;
        Log::Warning("Physics: the static collider on '" + c->gameObject().name() +
                     "' moved; queries saw it late. Do not mark moving colliders static.");
    }
}

void PhysicsSystem::SyncTransforms() {
    // Bodies go before colliders: SetBodyPosition shifts the carried colliders by the difference,
    // then Sync sets absolute poses. If a body and its collider went from x = 1 to x = 4 in the
    // other order, the collider would be set to 4 and then shifted by 3 to 7, and its stored
    // version would hide the error from the next sync.
    for (Rigidbody* body : bodies_) {
        const uint64_t version = body->transform().HierarchyVersion();
        if (version == body->syncedVersion_) continue;
        world_.SetBodyPosition(body->id_, body->transform().position());
        body->syncedVersion_ = version;
    }
    for (Collider* c : colliders_) Sync(*c);
}

void PhysicsSystem::OverlapSphere(Vector3 centre, float radius, uint32_t layerMask, QueryTriggers triggers,
                                  std::vector<Collider*>& out) {
    world_.OverlapSphere(centre, radius, layerMask, scratchIds_, triggers);
    for (ColliderId id : scratchIds_) out.push_back(ColliderOf(id));
}

// ---- the fixed step ----------------------------------------------------

void PhysicsSystem::FixedStep(float dt) {
    SyncStatics();
    SyncTransforms();
    world_.Step(dt);
    for (Rigidbody* body : bodies_) {
        // A body at rest is not written back, so its transform is not marked as changed every
        // step.
        if (body->velocity_ == Vector3::zero()) continue;
        body->transform().SetPosition(world_.BodyPosition(body->id_));
        // Read after the write above, so the next sync does not mistake the step's own movement
        // for one made by the game.
        body->syncedVersion_ = body->transform().HierarchyVersion();
    }
    // Hooks may add or remove colliders, but the contacts of this step stay put.
    const std::vector<TriggerContact>& contacts = world_.triggerContacts();
    for (size_t i = 0; i < contacts.size(); ++i) Deliver(contacts[i]);
}

namespace {

void Send(GameObject& to, TriggerPhase phase, Collider* other) {
    // By index: a hook may add components to its object.
    for (size_t i = 0; i < to.components().size(); ++i) {
        // Fetched anew each turn, since a hook that adds components may make the container move
        // its storage. The checks that follow also see what earlier hooks did, such as disabling a
        // later component.
        Component* c = to.components()[i].get();
        if (!c->isActiveAndEnabled() || c->IsDestroyRequested()) continue;
        switch (phase) {
            case TriggerPhase::Enter:
                c->OnTriggerEnter(other);
                break;
            case TriggerPhase::Stay:
                c->OnTriggerStay(other);
                break;
            case TriggerPhase::Exit:
                c->OnTriggerExit(other);
                break;
        }
    }
}

}  // namespace

void PhysicsSystem::Deliver(const TriggerContact& contact) {
    // Contacts were gathered before any hook ran, so an earlier delivery may already have removed
    // either collider; its handle then resolves to null.
    Collider* a = ColliderOf(contact.first);
    Collider* b = ColliderOf(contact.second);
    if (!a || !b) return;
    Send(a->gameObject(), contact.phase, b);
    // The first hand-out may have taken either collider out of the world.
    if (ColliderOf(contact.first) != a || ColliderOf(contact.second) != b) return;
    Send(b->gameObject(), contact.phase, a);
}

}  // namespace engine
