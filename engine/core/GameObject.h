/*
 * Owns its transform by value and its components through unique_ptr, so the pointers the lookups
 * return are borrowed. Lookups scan components in the order they were added and use dynamic_cast,
 * so asking for a base class finds derived components too. They pass over components whose
 * destruction has been requested. The subtree searches walk the transform's children and stop at
 * inactive objects unless told otherwise.
 */
#pragma once
// A scene object: name, tag, layer, active flag, transform and components.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
  public:
    GameObject(std::string name, Scene& scene);
    ~GameObject() override;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    // Keeps the low five bits, so the layer stays in 0 to 31: 33 becomes 1 and -1 becomes 31.
    void SetLayer(int layer) { layer_ = layer & 31; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Takes effect at once: hooks of the whole subtree run before it returns.
    void SetActive(bool active);
    bool IsDestroyRequested() const { return destroyRequested_; }

    // On an active object Awake, and OnEnable if enabled, run before this returns. Values they
    // need must come through the constructor arguments, or the component must be added while the
    // object is inactive.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) out.push_back(t);
        return out;
    }
    // Searches this object, then its children depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        // An inactive object has no active descendants, so the whole branch can be skipped.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // Appends to `out` without clearing it, parents before their children.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform_.children())
            child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }
    // Starts at this object itself and also looks at inactive ancestors.
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t; t = t->parent())
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    // Unlike the lookups, this includes components already marked for destruction.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class Transform;
    friend class Scene;
    friend class Engine;
    friend class Component;
    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);

    Transform transform_;
    // A pointer, since Scene::Adopt points it at another scene.
    Scene* scene_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Cached result of activeSelf_ and every ancestor's flag; RefreshActiveInHierarchy keeps it
    // current.
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    // Declared after transform_, so components are destroyed first and their destructors can still
    // reach the transform.
    std::vector<std::unique_ptr<Component>> components_;
};

// Destruction takes effect at the end of the frame; the object and its
// children then read as null through every Ref.
void Destroy(GameObject* object);
void Destroy(Component* component);
// A new object in the active scene, under `parent` when given.
GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);

}  // namespace engine
