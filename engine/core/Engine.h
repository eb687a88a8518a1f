#pragma once
// The engine: clocks, scenes, components, timers, tweens and subsystems, driven
// by Tick(realSeconds). One engine is current at a time (the app's, or one per
// test); Engine::Instance() reaches it.
//
// Frame order of one Tick:
// 1. clocks: unscaled += real; scaled += min(real, 1/3) * timeScale
// 2. fixed steps of 0.02 s of scaled time: FixedUpdate hooks, systems'
//    FixedStep (physics: velocities, trigger contacts), after-physics callbacks
// 3. pending Start hooks, then Update hooks
// 4. timers, waits and routines that are due, then tweens, then systems' Frame
// 5. LateUpdate; end of frame: destroyed objects removed, scene loads finished
#include <array>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/CanvasStack.h"

namespace engine {

class TweenManager;
class Prefs;

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Instance();
    static bool HasInstance();

    void Tick(float realSeconds);

    Scheduler& scheduler() { return scheduler_; }
    TweenManager& tweens() { return *tweens_; }
    Prefs& prefs();
    InputState& input() { return input_; }
    // Where the app's devices (and the bot, and a replay) hand in their events.
    InputFeed& inputFeed() { return inputFeed_; }
    // The screens the app draws over the world and routes pointers to.
    ui::CanvasStack& canvases() { return canvases_; }

    // Scenes.
    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return persistent_; }
    void RegisterScene(int buildIndex, SceneRecipe recipe);
    // Replaces the active scene at the end of the next frame's tick.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Loads at once (start-up and tests).
    bool LoadScene(int buildIndex);
    // Moves a root object into the scene that survives loads.
    void DontDestroyOnLoad(GameObject& object);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        ForEachObject([&](GameObject& go) {
            if (found || go.IsDestroyRequested() || (!includeInactive && !go.activeInHierarchy())) return;
            found = go.GetComponent<T>();
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        ForEachObject([&](GameObject& go) {
            if (go.IsDestroyRequested() || (!includeInactive && !go.activeInHierarchy())) return;
            for (T* t : go.GetComponents<T>()) out.push_back(t);
        });
        return out;
    }
    GameObject* FindWithTag(std::string_view tag);
    GameObject* Find(std::string_view name);

    // Subsystems are ticked in the order they were added.
    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        systemsByType_[typeid(T)] = system.get();
        systems_.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* GetSystem() {
        auto it = systemsByType_.find(typeid(T));
        return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Object model plumbing (GameObject and Destroy call these).
    void RegisterComponent(Component& c);
    void RequestStart(Component& c);
    void RequestDestroy(GameObject& object);
    void RequestDestroy(Component& component);
    const Time::State& timeState() const { return time_; }
    Time::State& timeState() { return time_; }
    size_t liveComponentCount() const { return components_.size(); }

  private:
    enum Hook { kFixedUpdateHook, kUpdateHook, kLateUpdateHook, kHookCount };
    void RunFixedStep();
    void RunStarts();
    void RunHook(Hook hook, void (Component::*call)());
    void ForgetComponents(const std::function<bool(const Component*)>& dead);
    void EndOfFrame();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void UnloadScene(Scene& scene);
    void CompactComponents();
    void ForEachObject(const std::function<void(GameObject&)>& fn);

    static Engine* current_;
    Time::State time_;
    Scheduler scheduler_;
    InputState input_;
    ui::CanvasStack canvases_;
    InputFeed inputFeed_{input_, canvases_};
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<Prefs> prefs_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::map<std::type_index, EngineSystem*> systemsByType_;

    std::map<int, SceneRecipe> recipes_;
    std::unique_ptr<Scene> activeScene_;
    Scene persistent_{-1, "DontDestroyOnLoad"};
    int pendingLoad_ = -1;
    std::shared_ptr<AsyncOperation> pendingLoadOp_;

    std::vector<Component*> components_;  // creation order; null once removed
    // The components each frame hook is called on, in creation order. Most
    // components (colliders, looks, sounds) keep Component's empty hooks and
    // leave these lists at their first call, so the thousands of static
    // pieces of a school cost the frame loops nothing.
    std::array<std::vector<Component*>, kHookCount> hooked_;
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> destroyObjects_;
    std::vector<Component*> destroyComponents_;
    bool componentsDirty_ = false;
};

}  // namespace engine
