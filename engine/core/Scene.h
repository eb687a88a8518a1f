#pragma once
// A scene owns its objects. The engine keeps the loaded scene and a scene of
// objects that survive loads.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Scene {
  public:
    Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }

    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Root objects in creation order.
    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  private:
    friend class Engine;
    std::unique_ptr<GameObject> Release(GameObject* object);
    void Adopt(std::unique_ptr<GameObject> object);

    int buildIndex_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

// A recipe that builds an object; Instantiate runs it under a parent.
struct Prefab {
    std::string name;
    std::function<void(GameObject&)> build;
    bool active = true;
};

// Builds the prefab's object inactive, runs the recipe, then activates it, so
// Awake sees the whole object with its children and components.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

}  // namespace engine
