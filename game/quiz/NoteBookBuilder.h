#pragma once
// Makes a notebook of a notebook spot: the NoteBook behaviour on the spot and
// a child that holds the subject's look. The spot's collider for the player's
// look scan is the scene's business.
#include "engine/core/Transform.h"

namespace game {

class NoteBook;

namespace NoteBookBuilder {

NoteBook& Attach(engine::Transform& spot);

}  // namespace NoteBookBuilder
}  // namespace game
