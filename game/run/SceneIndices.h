#pragma once
// The game's scenes by build index. 0 is the main menu, the first scene; 1 is
// the game: the school and everything in it.
namespace game::GameScenes {

inline constexpr int kMenuScene = 0;
inline constexpr int kGameScene = 1;

}  // namespace game::GameScenes
