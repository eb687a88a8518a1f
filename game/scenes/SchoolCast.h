#pragma once
// The characters the scene assembler put into the game scene, as its
// builders made them, for the parts that are handed them as peers (the
// radar, the scissors) and for handing each character its own.
#include <vector>

#include "game/cast/FirstPrize.h"
#include "game/cast/Gorvo.h"
#include "game/cast/NpcPatrol.h"
#include "game/cast/Playtime.h"
#include "game/cast/Principal.h"
#include "game/cast/ToiletMan.h"

namespace game {

struct SchoolCast {
    Gorvo* headTeacher = nullptr;
    Principal* principal = nullptr;
    Playtime* playtime = nullptr;
    FirstPrize* firstPrize = nullptr;
    ToiletMan* toiletMan = nullptr;
    // Every walker but the head teacher and the principal, in building order.
    std::vector<NpcPatrol*> classmates;
};

}  // namespace game
