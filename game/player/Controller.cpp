/*
 * Stores the character before calling OnBinded, so overrides can already read BindingCharacter.
 */
#include "game/player/Controller.h"

#include "game/player/Character.h"

namespace game {

void Controller::Binding(Character* character) {
    bindingCharacter = character;
    OnBinded();
}

}  // namespace game
