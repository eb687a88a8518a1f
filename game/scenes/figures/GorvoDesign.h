#pragma once
// The head teacher as one man: the colours and features his figure in the
// school, his portrait on the menu and his face in the jump scare are all
// drawn from, so the scare reads as him lunging at the player. A tall, thin
// man with pale grey skin, iron-grey hair combed flat back from a high
// forehead, heavy black brows knotted down over eyes that burn red, a thin
// hard mouth (torn open when he lunges), a dark suit over a white shirt and
// a red tie, and the long wooden ruler he slaps.
#include "engine/math/Color.h"

namespace game::GorvoDesign {

inline constexpr engine::Color kSkin{0.8f, 0.79f, 0.72f, 1};
inline constexpr engine::Color kHair{0.45f, 0.45f, 0.47f, 1};
inline constexpr engine::Color kBrows{0.1f, 0.1f, 0.1f, 1};
inline constexpr engine::Color kEyes{1, 0.1f, 0.05f, 1};
inline constexpr engine::Color kMouth{0.15f, 0.05f, 0.05f, 1};
inline constexpr engine::Color kSuit{0.13f, 0.12f, 0.17f, 1};
inline constexpr engine::Color kShirt{0.85f, 0.85f, 0.8f, 1};
inline constexpr engine::Color kTie{0.6f, 0.05f, 0.06f, 1};
inline constexpr engine::Color kRuler{0.78f, 0.64f, 0.3f, 1};

}  // namespace game::GorvoDesign
