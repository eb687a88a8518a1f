#pragma once
// What the bot takes in of the game, as a player would: where it stands and
// looks, the notebooks and exits about the school, the buttons on screen and
// what its slots hold. Where the head teacher is, it learns only as a player
// does (BotAwareness).
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"
#include "game/foundation/ItemIdentity.h"

namespace game {
class ItemSlot;
class NoteBook;
}  // namespace game

namespace app::BotSenses {

// The player's feet; nothing before the player is in the scene.
std::optional<engine::Vector3> PlayerPosition();
// Where the view points, in degrees about the vertical axis (0 along +Z,
// 90 along +X), as the camera's pivot stands now.
float ViewYaw();
// The heading from `from` to `to`, in the same degrees.
float YawTowards(engine::Vector3 from, engine::Vector3 to);

// Notebooks that can be opened now (in endless mode a read one is away for a while).
std::vector<game::NoteBook*> NotebooksInPlay(engine::Engine& engine);
std::vector<engine::Vector3> Exits(engine::Engine& engine);
// Every notebook of a story run is in: time for the exit.
bool ExitIsOpen();

// The HUD's widgets; null before the HUD is on screen.
engine::ui::Button* InteractButton();
engine::ui::Button* JumpButton();
engine::ui::Toggle* RunToggle();
engine::ui::Widget* LookPanel();
// The HUD's slot showing an item of `kind`, or null when none is carried.
game::ItemSlot* SlotHolding(game::ItemIdentity kind);
// How many of `kind` the slots hold.
int HeldCount(game::ItemIdentity kind);
// The first of the HUD's slots that holds an item, or null when none does.
game::ItemSlot* AnyHeldSlot();
// The slot wears the highlight of the selected one.
bool IsSelected(const game::ItemSlot& slot);

// Something holds the player's body in place (a classmate's pin).
bool PlayerIsPinned();

// The bot has answered wrong: from then on he hunts.
bool TeacherIsHunting();

}  // namespace app::BotSenses
