/*
 * Resolves the tuning in force through one unowned pointer, so a published object must stay alive
 * until another one or null replaces it.
 */
#include "game/run/GameDesign.h"

#include "game/run/GameplayCore.h"

namespace game {

namespace {
const GameDesign* published = nullptr;
}

const GameDesign& GameDesign::Instance() {
    static const GameDesign defaults;
    return published ? *published : defaults;
}

int GameDesign::TotalNotebookCount() const {
    return GameplayCore::GameMode == 0 ? 7 : 999;
}

void GameDesign::Publish(const GameDesign* design) {
    published = design;
}

}  // namespace game
