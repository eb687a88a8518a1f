/*
 * Reads the state of the game for the rest of the bot and changes none of it. Positions and
 * headings come from the camera's pivot and the scene's objects, widgets and slots from the HUD's
 * tree, and counts from the inventory and the run's core. Nothing is cached, so each call answers
 * for the present moment, and a missing camera, HUD or controller gives null, nothing, 0 or false.
 */
#include "app/headless/BotSenses.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "game/hud/HudScreenBuilder.h"
#include "game/hud/ItemSlot.h"
#include "game/hud/UIManager.h"
#include "game/items/Inventory.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"
#include "game/quiz/NoteBook.h"
#include "game/run/GameDesign.h"
#include "game/run/GameplayCore.h"
#include "game/world/ExitPoint.h"

namespace app::BotSenses {

namespace {
// The view's pivot stands on the player's feet and carries the yaw.
engine::Transform* Pivot() {
    game::CameraController* camera = game::CameraController::Instance();
    return camera ? camera->target() : nullptr;
}

template <class T>
T* HudWidget(const char* path) {
    game::UIManager* hud = game::UIManager::Instance();
    return hud ? hud->canvas().root().Find<T>(path) : nullptr;
}

// Walks the children in their order in the HUD, so the first match wins. The cast passes over
// children that are not slots, and `wanted` is called with a real slot only.
template <class Wanted>
game::ItemSlot* FirstSlot(Wanted wanted) {
    engine::ui::Widget* slots = HudWidget<engine::ui::Widget>(game::HudPaths::kSlots);
    if (!slots) return nullptr;
    for (size_t i = 0; i < slots->childCount(); ++i)
        if (auto* slot = dynamic_cast<game::ItemSlot*>(slots->GetChild(i)); slot && wanted(*slot))
            return slot;
    return nullptr;
}
}  // namespace

std::optional<engine::Vector3> PlayerPosition() {
    const engine::Transform* pivot = Pivot();
    if (!pivot) return std::nullopt;
    return pivot->position();
}

// Turns the pivot's forward vector into a heading. With no camera it gives 0, which is also the
// heading along +Z, so a caller who must tell the two apart asks PlayerPosition first.
float ViewYaw() {
    const engine::Transform* pivot = Pivot();
    if (!pivot) return 0;
    const engine::Vector3 facing = pivot->localRotation() * engine::Vector3::forward();
    return std::atan2(facing.x, facing.z) * engine::Mathf::Rad2Deg;
}

// x goes first into atan2, which puts 0 along +Z: from (0, 0, 0) to (3, 0, 0) is atan2(3, 0), or
// 90. Results lie between -180 and 180, so the difference of two headings has to be wrapped: from
// 170 to -170 is a turn of 20, not 340. Height plays no part.
float YawTowards(engine::Vector3 from, engine::Vector3 to) {
    return std::atan2(to.x - from.x, to.z - from.z) * engine::Mathf::Rad2Deg;
}

std::vector<game::NoteBook*> NotebooksInPlay(engine::Engine& engine) {
    std::vector<game::NoteBook*> out;
    for (game::NoteBook* notebook : engine.FindObjectsOfType<game::NoteBook>())
        if (notebook->isActiveAndEnabled()) out.push_back(notebook);
    return out;
}

std::vector<engine::Vector3> Exits(engine::Engine& engine) {
    std::vector<engine::Vector3> out;
    for (game::ExitPoint* exit : engine.FindObjectsOfType<game::ExitPoint>())
        out.push_back(exit->transform().position());
    return out;
}

// In mode 1 this stays false however many notebooks are in. In other modes the last notebook tips
// it, as the count need only equal the total.
bool ExitIsOpen() {
    return game::GameplayCore::GameMode != 1 &&
           game::GameplayCore::CollectedNotebookCount() >= game::GameDesign::Instance().TotalNotebookCount();
}

engine::ui::Button* InteractButton() {
    return HudWidget<engine::ui::Button>(game::HudPaths::kInteract);
}
engine::ui::Button* JumpButton() {
    return HudWidget<engine::ui::Button>(game::HudPaths::kJump);
}
engine::ui::Toggle* RunToggle() {
    return HudWidget<engine::ui::Toggle>(game::HudPaths::kRun);
}
engine::ui::Widget* LookPanel() {
    return HudWidget<engine::ui::Widget>(game::HudPaths::kLookPanel);
}

game::ItemSlot* SlotHolding(game::ItemIdentity kind) {
    // The item is tested before its kind is read, since a slot may hold none.
    return FirstSlot(
        [kind](const game::ItemSlot& slot) { return slot.GetItem() && slot.GetItem()->Id() == kind; });
}

// Adds up the counts over the whole inventory rather than the HUD's slots: entries of 2 and 1 of a
// kind give 3. It therefore does not need the HUD, unlike SlotHolding.
int HeldCount(game::ItemIdentity kind) {
    int held = 0;
    game::Inventory::ForeachItem([&](const game::Item& item, int count) {
        if (item.Id() == kind) held += count;
    });
    return held;
}

game::ItemSlot* AnyHeldSlot() {
    return FirstSlot([](const game::ItemSlot& slot) { return !slot.IsEmpty(); });
}

bool IsSelected(const game::ItemSlot& slot) {
    const engine::ui::Image* highlight = slot.selectedImg.Get();
    // The highlight's own flag is read, so a hidden parent does not make the slot look unselected.
    return highlight && highlight->activeSelf();
}

bool PlayerIsPinned() {
    const game::PlayerController* controller = game::PlayerController::Instance();
    return controller && controller->IsLocking();
}

// Rests on the run's count of wrong answers, not on where he is or what he is doing.
bool TeacherIsHunting() {
    return game::GameplayCore::WrongCount() > 0;
}

}  // namespace app::BotSenses
