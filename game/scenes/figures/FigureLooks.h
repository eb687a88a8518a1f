#pragma once
// The characters' figures, one builder function per character, each in its
// own file (see CharacterFigures.h for how to add one).
#include <memory>
#include <string>

#include "engine/render/FigureBuilder.h"
#include "game/foundation/CatchTiming.h"

namespace game {

// Animator states every figure's character has, besides its own actions.
inline constexpr float kIdleSeconds = 2.6f, kWalkCycleSeconds = 0.95f, kRunCycleSeconds = 0.6f,
                       kCatchSeconds = kCatchLungeSeconds;

// A builder for one of the school's figures: its catch lunges at the
// player's eyes.
engine::FigureBuilder SchoolFigure(std::string name, const engine::FigureBody& body);

std::shared_ptr<const engine::FigureModel> GorvoFigure();
std::shared_ptr<const engine::FigureModel> PrincipalFigure();
std::shared_ptr<const engine::FigureModel> CraftersFigure();
// The crafters' panic copies.
std::shared_ptr<const engine::FigureModel> CrafterCopyFigure();
std::shared_ptr<const engine::FigureModel> BeanFigure();
std::shared_ptr<const engine::FigureModel> ToiletManFigure();
// Plays "skip" while her rope game runs.
std::shared_ptr<const engine::FigureModel> PlaytimeFigure();
// Plays "hug" while he pins the player.
std::shared_ptr<const engine::FigureModel> FirstPrizeFigure();
std::shared_ptr<const engine::FigureModel> SweeperFigure();
std::shared_ptr<const engine::FigureModel> BullyFigure();
// A plain pupil in the school's uniform, in a colour of its own: the figure of
// any character that has none yet.
std::shared_ptr<const engine::FigureModel> PupilFigure(std::string name, engine::Color jumper);

}  // namespace game
