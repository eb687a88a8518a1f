/*
 * Creates objects, moves them between scenes, builds prefabs and completes async operations. A
 * scene holds its objects through unique_ptr, so their addresses survive growth of the list and a
 * move to another scene.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/SceneManager.h"

namespace engine {

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(std::move(name), *this));
    GameObject* go = objects_.back().get();
    // Keeps the local values, so the new object sits at the parent's origin, and takes over the
    // parent's active state.
    if (parent) go->transform().SetParent(parent, false);
    return go;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->transform().parent()) roots.push_back(o.get());
    return roots;
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& o) { return o.get() == object; });
    // Null when this scene does not own the object. Only this object is moved, not its children.
    if (it == objects_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    objects_.erase(it);
    return owned;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    objects_.push_back(std::move(object));
}

namespace {
// Builds the object switched off, places it, runs the recipe, then switches it on.
GameObject* Build(const Prefab& prefab, Transform* parent, const Vector3* position,
                  const Quaternion* rotation) {
    GameObject* go = CreateGameObject(prefab.name, parent);
    // No components exist yet, so no hooks fire; those the recipe adds wait for the activation
    // below.
    go->SetActive(false);
    // World space, set before the recipe so that it and Awake see the final place. Both pointers
    // are given or neither.
    if (position) go->transform().SetPositionAndRotation(*position, *rotation);
    if (prefab.build) prefab.build(*go);
    go->SetActive(prefab.active);
    return go;
}
}  // namespace

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    return Build(prefab, parent, nullptr, nullptr);
}

GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    return Build(prefab, parent, &position, &rotation);
}

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (done_)
        callback();
    else
        completed_.push_back(std::move(callback));
}

void AsyncOperation::Finish() {
    // Set first, and the list is moved out, so a callback that registers another one gets it run
    // at once and does not disturb the loop.
    done_ = true;
    auto callbacks = std::move(completed_);
    for (auto& cb : callbacks) cb();
}

}  // namespace engine
