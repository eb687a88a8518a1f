#include "game/quiz/NoteBookBuilder.h"

#include "engine/core/GameObject.h"
#include "game/quiz/NoteBook.h"

namespace game::NoteBookBuilder {

NoteBook& Attach(engine::Transform& spot) {
    // The look goes in a child, so hiding the children out of sight hides it too.
    engine::GameObject* look = engine::CreateGameObject("Look", &spot);
    auto* notebook = spot.gameObject().AddComponent<NoteBook>();
    notebook->container = look;
    return *notebook;
}

}  // namespace game::NoteBookBuilder
