/*
 * Keeps a list for each kind of switched-on render component, and finds a leaver by its stored
 * slot, without a search, for all kinds but cameras. OnEnable and OnDisable drive Add and Remove,
 * and the component itself carries the slot and the list it joined, which Remove relies on. Both
 * calls move version_, and static boxes move staticVersion_ too, so a reader can tell when its
 * derived data is stale.
 */
#include "engine/render/RenderRegistry.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Figure.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderers.h"

namespace engine {

namespace {
// Unordered lists: a leaver's place goes to the last one, whose slot moves.
template <class T>
void Insert(std::vector<T*>& list, T* item, std::size_t& slot) {
    slot = list.size();
    list.push_back(item);
}
template <class T, class SlotOf>
void Erase(std::vector<T*>& list, std::size_t slot, SlotOf slotOf) {
    if (slot >= list.size()) return;
    // The last item works too: it overwrites itself and is popped. Erasing slot 0 of [a, b, c]
    // leaves [c, b], and c's slot becomes 0.
    list[slot] = list.back();
    slotOf(*list[slot]) = slot;
    list.pop_back();
}
}  // namespace

void RenderComponent::OnEnable() {
    RenderRegistry::Of(Engine::Instance()).Add(*this);
}

void RenderComponent::OnDisable() {
    // Current() rather than Of(), which would add a registry just to leave it.
    if (RenderRegistry* registry = RenderRegistry::Current()) registry->Remove(*this);
}

void RenderComponent::Relist() {
    RenderRegistry* registry = RenderRegistry::Current();
    if (!registry || !listed_) return;
    // Remove goes by the old listedAs_ and Add asks ListedKind() anew, so the kind may change
    // before this call. A component that is not listed needs no move: its next Add picks the right
    // list.
    registry->Remove(*this);
    registry->Add(*this);
}

RenderRegistry& RenderRegistry::Of(Engine& engine) {
    if (auto* registry = engine.GetSystem<RenderRegistry>()) return *registry;
    return engine.AddSystem(std::make_unique<RenderRegistry>());
}

RenderRegistry* RenderRegistry::Current() {
    return Engine::HasInstance() ? Engine::Instance().GetSystem<RenderRegistry>() : nullptr;
}

void RenderRegistry::Add(RenderComponent& c) {
    if (c.listed_) return;
    c.listed_ = true;
    // Remembered because ListedKind() can change while the component is listed, as when a box
    // turns static; slot_ only means something in the list joined here.
    c.listedAs_ = c.ListedKind();
    ++version_;
    switch (c.listedAs_) {
        case RenderComponent::Kind::Mesh:
            Insert(meshes_, static_cast<MeshRenderer*>(&c), c.slot_);
            break;
        case RenderComponent::Kind::StaticMesh:
            Insert(staticMeshes_, static_cast<MeshRenderer*>(&c), c.slot_);
            ++staticVersion_;
            break;
        case RenderComponent::Kind::Sprite:
            Insert(sprites_, static_cast<SpriteRenderer*>(&c), c.slot_);
            break;
        case RenderComponent::Kind::Figure:
            Insert(figures_, static_cast<FigureRenderer*>(&c), c.slot_);
            break;
        case RenderComponent::Kind::Light:
            Insert(lights_, static_cast<Light*>(&c), c.slot_);
            break;
        case RenderComponent::Kind::Camera:
            // Cameras keep their switch-on order, because mainCamera() takes the front one. They
            // use no slot_, and Remove shifts the rest down instead of moving the last into the
            // gap.
            cameras_.push_back(static_cast<Camera*>(&c));
            break;
        case RenderComponent::Kind::Particles:
            Insert(emitters_, static_cast<ParticleEmitter*>(&c), c.slot_);
            break;
    }
}

void RenderRegistry::Remove(RenderComponent& c) {
    if (!c.listed_) return;
    c.listed_ = false;
    ++version_;
    auto slotOf = [](RenderComponent& r) -> std::size_t& { return r.slot_; };
    switch (c.listedAs_) {
        case RenderComponent::Kind::Mesh:
            Erase(meshes_, c.slot_, slotOf);
            break;
        case RenderComponent::Kind::StaticMesh:
            Erase(staticMeshes_, c.slot_, slotOf);
            ++staticVersion_;
            break;
        case RenderComponent::Kind::Sprite:
            Erase(sprites_, c.slot_, slotOf);
            break;
        case RenderComponent::Kind::Figure:
            Erase(figures_, c.slot_, slotOf);
            break;
        case RenderComponent::Kind::Light:
            Erase(lights_, c.slot_, slotOf);
            break;
        case RenderComponent::Kind::Camera:
            cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), static_cast<Camera*>(&c)),
                           cameras_.end());
            break;
        case RenderComponent::Kind::Particles:
            Erase(emitters_, c.slot_, slotOf);
            break;
    }
}

}  // namespace engine
