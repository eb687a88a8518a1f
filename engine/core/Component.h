#pragma once
// A behaviour attached to a scene object. The engine calls the hooks in this
// order: Awake (when first active), OnEnable, Start (once, before the first
// Update), then every frame FixedUpdate (per fixed step), Update, LateUpdate;
// trigger contacts in the fixed step; OnDisable and OnDestroy on the way out.
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // True once the end of the frame removed it, or Destroy was asked for it.
    bool IsDestroyRequested() const { return destroyRequested_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyRequested_ = false;
};

}  // namespace engine
