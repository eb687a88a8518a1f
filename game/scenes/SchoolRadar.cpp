/*
 * Sorts the characters found in the scene into three coloured groups and hands them to
 * RadarBuilder. The search runs once per call, so a character created later is not in the groups.
 */
#include "game/scenes/SchoolRadar.h"

#include "engine/core/Engine.h"
#include "game/ai/Gorvo.h"
#include "game/hud/RadarBuilder.h"
#include "game/npcs/Principal.h"

namespace game {

RadarButton& SchoolRadar::Add(UIManager& hud) {
    engine::Engine& engine = engine::Engine::Instance();
    std::vector<engine::Ref<engine::GameObject>> teachers, principals, classmates;
    for (Gorvo* gorvo : engine.FindObjectsOfType<Gorvo>(true)) teachers.emplace_back(&gorvo->gameObject());
    // Whatever patrols and is not a Principal counts as a classmate, so a new kind of walker turns
    // up yellow without a change here.
    for (NpcPatrol* npc : engine.FindObjectsOfType<NpcPatrol>(true))
        (dynamic_cast<Principal*>(npc) ? principals : classmates).emplace_back(&npc->gameObject());
    return RadarBuilder::Build(hud, {{kHeadTeacherColor, std::move(teachers)},
                                     {kPrincipalColor, std::move(principals)},
                                     {kClassmateColor, std::move(classmates)}});
}

}  // namespace game
