/*
 * Runs the game's frame and owns the lifetime of scenes, components and systems. Tick advances the
 * clocks, runs as many fixed steps as the scaled time allows, then starts, updates and late
 * updates the components. Destruction and asynchronous scene loads are only queued when asked for;
 * EndOfFrame carries them out after the hook passes. The component lists hold plain pointers, so a
 * component is nulled in them before it is freed, and CompactComponents later closes the gaps.
 * Looping by index lets hooks add components or systems while a pass is running.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <unordered_set>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Engine* Engine::current_ = nullptr;

Engine::Engine()
    : tweens_(std::make_unique<TweenManager>()), activeScene_(std::make_unique<Scene>(-1, "Empty")) {
    if (current_) Log::Warning("Engine: a second engine replaces the current one");
    current_ = this;
    // Sound comes with every engine, so a source made anywhere (even inside
    // another system's step) finds it; the app swaps in its speakers.
    AddSystem(std::make_unique<AudioSystem>(std::make_unique<SilentAudioDevice>()));
}

Engine::~Engine() {
    // Scenes go first, while the scheduler, tweens and systems still exist for the OnDisable and
    // OnDestroy hooks. Prefs are flushed after those hooks, so what they store is included.
    UnloadScene(*activeScene_);
    UnloadScene(persistent_);
    if (prefs_) prefs_->Flush();
    systems_.clear();
    // Leaves a newer engine current when this one had already been replaced.
    if (current_ == this) current_ = nullptr;
}

Engine& Engine::Instance() {
    // Needs a current engine; HasInstance() tells whether there is one.
    return *current_;
}
bool Engine::HasInstance() {
    return current_ != nullptr;
}

Prefs& Engine::prefs() {
    // Created on first use, so an engine nobody asks for prefs never opens them, and the flushes
    // elsewhere test for null.
    if (!prefs_) prefs_ = std::make_unique<Prefs>(Prefs::DefaultPath());
    return *prefs_;
}

void Engine::Tick(float realSeconds) {
    Time::State& t = time_;
    // 1. clocks
    realSeconds = std::max(0.f, realSeconds);
    t.frameCount++;
    t.unscaledDeltaTime = realSeconds;
    t.unscaledTime += realSeconds;
    // The cap comes before the scale: a 2 s stall at timeScale 0.5 adds 1/6 s of scaled time but
    // the full 2 s of unscaled time.
    t.deltaTime = std::min(realSeconds, Time::kMaximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;
    scheduler_.SetNow(t.time, t.unscaledTime, t.frameCount);

    // 2. fixed steps
    t.fixedAccumulator += t.deltaTime;
    // The remainder carries over: 0.05 s gives two steps of 0.02 and leaves 0.01 for the next
    // frame. The small tolerance lets a step run when rounding leaves the sum just short of it.
    while (t.fixedAccumulator + 1e-7 >= Time::kFixedDeltaTime) {
        t.fixedAccumulator -= Time::kFixedDeltaTime;
        t.fixedTime += Time::kFixedDeltaTime;
        RunFixedStep();
    }

    // 3. Start, then Update
    RunStarts();
    RunHook(kUpdateHook, &Component::Update);

    // 4. timers, waits, routines, then tweens, then systems
    scheduler_.RunFrame();
    tweens_->Update(t.deltaTime, t.unscaledDeltaTime);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Frame();

    // 5. LateUpdate, end of frame
    RunHook(kLateUpdateHook, &Component::LateUpdate);
    EndOfFrame();
}

void Engine::RunFixedStep() {
    time_.inFixedStep = true;
    const int64_t step = ++time_.fixedStepCount;
    RunHook(kFixedUpdateHook, &Component::FixedUpdate);
    // Index loops: a system may be added from inside another system's hook.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(Time::kFixedDeltaTime);
    scheduler_.RunAfterPhysics(step);
    time_.inFixedStep = false;
}

void Engine::RunStarts() {
    // Components added by a Start hook start in the same pass.
    std::vector<Component*> waiting;
    // The size is read again each round because Start may append to this list.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c || c->started_ || c->destroyRequested_) continue;
        if (!c->isActiveAndEnabled()) {
            waiting.push_back(c);
            continue;
        }
        c->started_ = true;
        c->Start();
    }
    // Keeps only the components that were inactive or disabled, to be tried again next frame;
    // started, removed and doomed ones drop out.
    pendingStart_ = std::move(waiting);
}

void Engine::RunHook(Hook hook, void (Component::*call)()) {
    std::vector<Component*>& list = hooked_[hook];
    // The bit matches Component's flags: hook 0 gives 1 for FixedUpdate, hook 1 gives 2 for Update
    // and hook 2 gives 4 for LateUpdate.
    const uint8_t empty = static_cast<uint8_t>(1u << hook);
    // Components added by a hook wait for the next pass.
    const size_t count = list.size();
    // The second bound matters when a hook loads a scene at once, since that compacts the list and
    // can make it shorter than count.
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        Component* c = list[i];
        if (!c || !c->started_ || c->destroyRequested_ || !c->isActiveAndEnabled()) continue;
        (c->*call)();
        // The slot is compared first because the hook may have had c freed, and then its flags
        // must not be read. An override that calls Component's own version sets the bit too and so
        // leaves the list.
        if (list[i] == c && (c->emptyHooks_ & empty)) {
            list[i] = nullptr;
            componentsDirty_ = true;
        }
    }
}

void Engine::RegisterComponent(Component& c) {
    components_.push_back(&c);
    // Joins every hook list, because only the first call shows whether the hook is empty.
    for (std::vector<Component*>& list : hooked_) list.push_back(&c);
}

// Nulls the slots instead of erasing them, so a pass that is running over a list keeps its
// indices.
void Engine::ForgetComponents(const std::function<bool(const Component*)>& dead) {
    for (Component*& c : components_)
        if (c && dead(c)) c = nullptr;
    for (std::vector<Component*>& list : hooked_)
        for (Component*& c : list)
            if (c && dead(c)) c = nullptr;
    for (Component*& c : pendingStart_)
        if (c && dead(c)) c = nullptr;
    componentsDirty_ = true;
}

void Engine::RequestStart(Component& c) {
    // Keeps one entry per component, however often it is asked for.
    if (std::find(pendingStart_.begin(), pendingStart_.end(), &c) == pendingStart_.end())
        pendingStart_.push_back(&c);
}

void Engine::RequestDestroy(GameObject& object) {
    // The flag makes repeated requests harmless: the object is queued once and freed at the end of
    // the frame.
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    destroyObjects_.push_back(&object);
}

void Engine::RequestDestroy(Component& component) {
    if (component.destroyRequested_) return;
    component.destroyRequested_ = true;
    destroyComponents_.push_back(&component);
}

// Lists a parent before its children; walking the result backwards therefore reaches children
// first.
static void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) CollectSubtree(child->gameObject(), out);
}

// Works in stages over the whole subtree: OnDisable everywhere, then OnDestroy, then the engine's
// lists, then the memory. Hooks can thus still reach any object of the subtree, since none is
// freed until all hooks have run.
void Engine::DestroyNow(GameObject& object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* go : subtree) {
        go->destroyRequested_ = true;
        for (auto& c : go->components_) {
            c->destroyRequested_ = true;
            if (c->enabledCalled_) {
                // Cleared before the call, so OnDisable runs once for each OnEnable.
                c->enabledCalled_ = false;
                c->OnDisable();
            }
        }
    }
    for (GameObject* go : subtree)
        for (auto& c : go->components_) {
            if (c->awoken_) c->OnDestroy();
            // After OnDestroy, so that work the hook itself scheduled is cancelled as well.
            scheduler_.CancelOwner(*c);
        }
    // Collected in a set so the engine's lists are swept once for the whole subtree, not once per
    // component.
    std::unordered_set<const Component*> dead;
    for (GameObject* go : subtree)
        for (auto& c : go->components_) dead.insert(c.get());
    ForgetComponents([&dead](const Component* c) { return dead.count(c) > 0; });
    // Children first, so no parent pointer dangles while they go.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* go = *it;
        go->transform_.DetachFromParent();
        go->MarkDead();
        go->scene().Release(go);  // frees it
    }
}

void Engine::DestroyComponentNow(Component& c) {
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.OnDisable();
    }
    if (c.awoken_) c.OnDestroy();
    scheduler_.CancelOwner(c);
    // Must come before the erase below, which frees the component.
    ForgetComponents([&c](const Component* p) { return p == &c; });
    auto& list = c.gameObject_->components_;
    list.erase(std::remove_if(list.begin(), list.end(), [&](auto& owned) { return owned.get() == &c; }),
               list.end());
}

void Engine::EndOfFrame() {
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndOfFrame();
    // Destroy hooks may ask for more destruction; keep going until none is left.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        // The queue is moved out first, so requests made by the hooks go into an empty one and are
        // handled in the next round.
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        // If the whole object is going, DestroyNow handles this component, and its hooks run only
        // there.
        for (Component* c : comps)
            if (!c->gameObject_->destroyRequested_) DestroyComponentNow(*c);
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (GameObject* go : objs) {
            // A parent destroyed in the same frame already took its children.
            bool ancestorGoing = false;
            for (Transform* p = go->transform().parent(); p; p = p->parent())
                if (p->gameObject().destroyRequested_) ancestorGoing = true;
            if (!ancestorGoing) DestroyNow(*go);
        }
    }
    if (pendingLoad_ >= 0 && pendingLoadOp_) {
        int index = pendingLoad_;
        auto op = pendingLoadOp_;
        // Cleared before loading, so a load requested by the old scene's hooks or the new scene's
        // build becomes a request of its own and waits for the next end of frame.
        pendingLoad_ = -1;
        pendingLoadOp_.reset();
        LoadScene(index);
        op->Finish();
    }
    if (componentsDirty_) CompactComponents();
    if (prefs_) prefs_->FlushIfDirty();
}

void Engine::CompactComponents() {
    // std::remove keeps the order of what remains, so the lists stay in creation order.
    components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
    for (std::vector<Component*>& list : hooked_)
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), nullptr),
                        pendingStart_.end());
    componentsDirty_ = false;
}

void Engine::UnloadScene(Scene& scene) {
    for (GameObject* root : scene.GetRootGameObjects()) DestroyNow(*root);
    CompactComponents();
}

void Engine::RegisterScene(int buildIndex, SceneRecipe recipe) {
    recipes_[buildIndex] = std::move(recipe);
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int buildIndex) {
    if (!recipes_.count(buildIndex)) {
        Log::Error("Engine: no scene with build index " + std::to_string(buildIndex));
        return nullptr;
    }
    // One load can wait at a time. Asking for scene 2 and then 5 before the end of the frame
    // returns the same operation twice, and scene 2 is loaded.
    if (pendingLoadOp_) return pendingLoadOp_;
    auto op = std::make_shared<AsyncOperation>();
    // Finished at the end of a later frame, never inside the call.
    pendingLoad_ = buildIndex;
    pendingLoadOp_ = op;
    return op;
}

bool Engine::LoadScene(int buildIndex) {
    // Looked up before anything is unloaded, so an unknown index leaves the active scene as it
    // was.
    auto it = recipes_.find(buildIndex);
    if (it == recipes_.end()) {
        Log::Error("Engine: no scene with build index " + std::to_string(buildIndex));
        return false;
    }
    UnloadScene(*activeScene_);
    // Becomes the active scene before its build runs, so lookups made while building search the
    // new scene.
    activeScene_ = std::make_unique<Scene>(buildIndex, it->second.name);
    if (it->second.build) it->second.build(*activeScene_);
    return true;
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    if (&root.scene() == &persistent_) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    // Taken before the loop, because the root itself is the first object to move.
    Scene& from = root.scene();
    for (GameObject* go : subtree) persistent_.Adopt(from.Release(go));
}

// Visits the active scene before the persistent one, including inactive and doomed objects, which
// callers filter out themselves.
void Engine::ForEachObject(const std::function<void(GameObject&)>& fn) {
    for (Scene* s : {activeScene_.get(), &persistent_})
        for (size_t i = 0; i < s->objects_.size(); ++i) fn(*s->objects_[i]);
}

GameObject* Engine::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    ForEachObject([&](GameObject& go) {
        // The first match wins, so an object in the active scene hides one with the same tag in
        // the persistent scene.
        if (!found && go.activeInHierarchy() && !go.IsDestroyRequested() && go.CompareTag(tag)) found = &go;
    });
    return found;
}

GameObject* Engine::Find(std::string_view name) {
    GameObject* found = nullptr;
    ForEachObject([&](GameObject& go) {
        if (!found && go.activeInHierarchy() && !go.IsDestroyRequested() && go.name() == name) found = &go;
    });
    return found;
}

}  // namespace engine
