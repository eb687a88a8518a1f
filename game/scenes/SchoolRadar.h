#pragma once
// The radar of the game scene: the head teacher in red, the principal in
// blue and every classmate in yellow, as the assembler built them;
// characters switched off until the first wrong answer are tracked too
// (their dots stay invisible while they are off).
#include "game/hud/RadarButton.h"
#include "game/hud/UIManager.h"
#include "game/scenes/SchoolCast.h"

namespace game::SchoolRadar {

inline constexpr engine::Color kHeadTeacherColor{0.95f, 0.15f, 0.15f, 1};
inline constexpr engine::Color kPrincipalColor{0.3f, 0.55f, 1, 1};
inline constexpr engine::Color kClassmateColor{1, 0.85f, 0.2f, 1};

RadarButton& Add(UIManager& hud, const SchoolCast& cast);

}  // namespace game::SchoolRadar
