#include "game/run/GameDesign.h"

namespace game {

namespace {
const GameDesign* published = nullptr;
}

const GameDesign& GameDesign::Instance() {
    static const GameDesign defaults;
    return published ? *published : defaults;
}

void GameDesign::Publish(const GameDesign* design) { published = design; }

}  // namespace game
