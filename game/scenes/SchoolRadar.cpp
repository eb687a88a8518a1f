/*
 * Sorts the cast into three coloured groups of tracked objects and hands them to RadarBuilder,
 * which makes the button on the HUD.
 */
#include "game/scenes/SchoolRadar.h"

#include "game/hud/RadarBuilder.h"

namespace game {

RadarButton& SchoolRadar::Add(UIManager& hud, const SchoolCast& cast) {
    std::vector<engine::Ref<engine::GameObject>> teachers, principals, classmates;
    // A missing head teacher or principal leaves an empty group, while the classmates' pointers
    // are used unchecked and must not be null.
    if (cast.headTeacher) teachers.emplace_back(&cast.headTeacher->gameObject());
    if (cast.principal) principals.emplace_back(&cast.principal->gameObject());
    for (NpcPatrol* classmate : cast.classmates) classmates.emplace_back(&classmate->gameObject());
    return RadarBuilder::Build(hud, {{kHeadTeacherColor, std::move(teachers)},
                                     {kPrincipalColor, std::move(principals)},
                                     {kClassmateColor, std::move(classmates)}});
}

}  // namespace game
