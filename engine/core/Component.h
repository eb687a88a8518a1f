#pragma once
// A behaviour attached to a scene object. The engine calls the hooks in this
// order: Awake (when first active), OnEnable, Start (once, before the first
// Update), then every frame FixedUpdate (per fixed step), Update, LateUpdate;
// trigger contacts in the fixed step; OnDisable and OnDestroy on the way out.
#include <cstdint>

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
    // The frame hooks of Component do nothing; the first call of one tells
    // the engine so, and it calls that hook of this component no more.
    virtual void Update() { emptyHooks_ |= kEmptyUpdate; }
    virtual void FixedUpdate() { emptyHooks_ |= kEmptyFixedUpdate; }
    virtual void LateUpdate() { emptyHooks_ |= kEmptyLateUpdate; }
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class GameObject;
    friend class Engine;
    static constexpr uint8_t kEmptyFixedUpdate = 1, kEmptyUpdate = 2, kEmptyLateUpdate = 4;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    uint8_t emptyHooks_ = 0;
    bool destroyRequested_ = false;
};

}  // namespace engine
