/*
 * Turns changes of the active and enabled flags into component hooks. SetActive, and Transform
 * when it is reparented, call RefreshActiveInHierarchy, which recomputes the cached flag, passes
 * the components to ActivateComponent or DeactivateComponent, then goes down to the children.
 * Attach and SetEnabled do the same for a single component. Flags are written before the hook they
 * belong to runs, so a hook that calls back in here sees the new state.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"

namespace engine {

Transform& Component::transform() const {
    return gameObject_->transform();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The new value is already stored, so on an inactive object ActivateComponent picks it up at
    // the next activation.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyRequested_) return;
    if (enabled) {
        gameObject_->ActivateComponent(*this);
    } else if (enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

GameObject::GameObject(std::string name, Scene& scene)
    : Object(std::move(name)), transform_(*this), scene_(&scene) {}

GameObject::~GameObject() {
    transform_.DetachFromParent();
    // Children are not owned here; clearing their link turns them into roots instead of leaving a
    // dangling parent.
    for (Transform* child : transform_.children_) child->parent_ = nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    Engine::Instance().RegisterComponent(c);
    if (activeInHierarchy_ && !destroyRequested_) ActivateComponent(c);
}

void GameObject::ActivateComponent(Component& c) {
    // Awake runs once, at the first activation, even for a disabled component; OnEnable waits for
    // enabled_.
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Awake may have switched things off again.
    if (!activeInHierarchy_ || c.destroyRequested_) return;
    // enabledCalled_ pairs the hooks: OnDisable runs only after an OnEnable, and neither runs
    // twice in a row.
    if (c.enabled_ && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        c.OnEnable();
    }
    if (c.enabled_ && !c.started_) Engine::Instance().RequestStart(c);
}

void GameObject::DeactivateComponent(Component& c) {
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.OnDisable();
    }
    // An inactive object's timers stop for good.
    Engine::Instance().scheduler().CancelOwner(c);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    Transform* parent = transform_.parent();
    // Reads the parent's cached flag, so a parent must be refreshed before its children.
    bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        // Index loop: hooks may add components.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            if (c.destroyRequested_) continue;
            if (now)
                ActivateComponent(c);
            else
                DeactivateComponent(c);
            if (activeInHierarchy_ != now) return;  // a hook flipped us back; it did the rest
        }
    }
    // A copy, because hooks may reparent children and change the list during the loop.
    std::vector<Transform*> children = transform_.children();
    for (Transform* child : children) child->gameObject().RefreshActiveInHierarchy();
}

void Destroy(GameObject* object) {
    if (object) Engine::Instance().RequestDestroy(*object);
}

void Destroy(Component* component) {
    if (component) Engine::Instance().RequestDestroy(*component);
}

GameObject* CreateGameObject(std::string name, Transform* parent) {
    Scene& scene = parent ? parent->gameObject().scene() : Engine::Instance().activeScene();
    return scene.CreateObject(std::move(name), parent);
}

}  // namespace engine
