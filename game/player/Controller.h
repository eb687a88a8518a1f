#pragma once
// What drives a Character: asked once a frame for the wanted velocity, unless
// the character is held by someone.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace game {

class Character;

class Controller : public engine::Component {
  public:
    Character* BindingCharacter() const { return bindingCharacter.Get(); }

    // The character calls this when it starts.
    void Binding(Character* character);
    // Runs once, right after binding.
    virtual void OnBinded() {}
    // World velocity in units per second before the character's speed factor;
    // zero stands still.
    virtual engine::Vector3 GetDirection() = 0;

  private:
    engine::Ref<Character> bindingCharacter;
};

}  // namespace game
