/*
 * Stores position, rotation and scale relative to the parent and works out world values by walking
 * up the parent chain at each call, so deep hierarchies cost more. World setters convert to local
 * values and go through the local setters, which stamp the transform as changed. SetParent keeps
 * both sides of the link in step, parent_ and the parent's children_, and then refreshes the
 * active state of the subtree.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// A zero axis gives 0 instead of infinity: (2, 0, 4) becomes (0.5, 0, 0.25).
static Vector3 SafeInverse(Vector3 s) {
    auto inv = [](float v) { return v == 0 ? 0.f : 1.f / v; };
    return {inv(s.x), inv(s.y), inv(s.z)};
}

// Stamps come from one counter, so a stamp given later is always larger.
static uint64_t NextStamp() {
    static uint64_t counter = 1;
    return ++counter;
}

void Transform::Touch() {
    version_ = NextStamp();
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Touch();
}
void Transform::SetLocalRotation(Quaternion r) {
    // Normalized so that rounding errors don't build up over many small rotations.
    localRotation_ = Quaternion(glm::normalize(r.q));
    Touch();
}
void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    Touch();
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}
void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}
Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}
void Transform::SetRotation(Quaternion r) {
    // World rotation is parent * local, so local is the parent's inverse * world.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * r : r);
}
Vector3 Transform::lossyScale() const {
    // Multiplied axis by axis, without regard to rotations between the levels.
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}
void Transform::SetPositionAndRotation(Vector3 p, Quaternion r) {
    SetPosition(p);
    SetRotation(r);
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 dir = worldPoint - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays.
    if (dir.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
    Quaternion delta = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * delta);
    else
        SetRotation(delta * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    Quaternion delta = Quaternion::AngleAxis(degrees, axis);
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * delta);
    else
        SetRotation(delta * rotation());
}

void Transform::Translate(Vector3 delta, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move: at (10, 0, 0), unrotated with scale 2, local (1, 0, 0) lands
    // at (12, 0, 0). InverseTransformPoint undoes the steps in reverse order.
    return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return Vector3::Scale(SafeInverse(lossyScale()), Quaternion::Inverse(rotation()) * (world - position()));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// A transform counts as its own child, which lets SetParent refuse itself as parent too.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

// Only unlinks; it neither stamps the transform nor refreshes the active state, which SetParent
// does afterwards.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A cycle would make every walk up the parents endless.
    if (newParent && newParent->IsChildOf(*this)) {
        Log::Error("Transform::SetParent: '" + gameObject_->name() +
                   "' cannot become a child of its own descendant");
        return;
    }
    // Read before the link changes, since these depend on the old parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // World scale 6 under a parent of scale 2 gives local scale 3.
        localScale_ = parent_ ? Vector3::Scale(worldScale, SafeInverse(parent_->lossyScale())) : worldScale;
    }
    // Needed even when local values stay the same, because the world pose depends on the new
    // parent.
    Touch();
    // Comes last because it may run component hooks, which should find the links and pose
    // complete.
    gameObject_->RefreshActiveInHierarchy();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Matches one path part per level: "a/b" looks for a direct child "a", then "b" below it. If that
// fails, the next child named "a" is tried.
Transform* Transform::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject().name() != head) continue;
        if (slash == std::string_view::npos) return c;
        if (Transform* deeper = c->Find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    // Removed first, so the index counts among the other siblings: moving A to 1 in A, B, C gives
    // B, A, C.
    s.erase(std::find(s.begin(), s.end(), this));
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// A setter call on this transform or an ancestor raises the result: own stamp 5 and parent stamp 9
// give 9, and any later stamp is higher still.
uint64_t Transform::HierarchyVersion() const {
    uint64_t newest = 0;
    for (const Transform* t = this; t; t = t->parent_) newest = std::max(newest, t->version_);
    return newest;
}

}  // namespace engine
