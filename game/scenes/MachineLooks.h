#pragma once
// What the school's machines look like, built from the renderer's boxes on
// the object that stands for each. Every look is in the object's own space: x
// across its front, y up from its base, z out of its front (the way its spot
// faces).
#include "engine/core/GameObject.h"
#include "game/foundation/ItemIdentity.h"

namespace game::MachineLooks {

// A lit window full of the goods it sells, a name panel, the coin slot and
// the delivery flap, on the cabinet the spot builder put up.
void VendingMachine(engine::GameObject& machine, ItemIdentity sells);
// A steel box on the wall with the handset hooked on its side and a keypad.
void PayPhone(engine::GameObject& phone);
// A boombox standing on its table: two speakers round a tape window.
void CassettePlayer(engine::GameObject& player);
// A big red button on a yellow plate on the wall.
void EmergencyButton(engine::GameObject& button);

}  // namespace game::MachineLooks
