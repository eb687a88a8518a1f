#pragma once
// Every character's 3D figure, and the one call that puts it on a character.
//
// To give a character its figure:
// 1. write `std::shared_ptr<const engine::FigureModel> <Name>Figure()` in its
//    own file here (game/scenes/figures/<Name>Figure.cpp), built with
//    engine::FigureBuilder (see FigureBuilder.h for the parts and helpers);
// 2. declare it in FigureLooks.h and return it from CharacterFigures::Of for
//    the character's CharacterName;
// 3. where the scene builds the character, call CharacterFigures::Attach on
//    its body. Play your own Animator states for actions and map them to
//    motions with FigureBuilder::Clip; walking and running are played for you
//    from how fast the body moves.
// A character without a figure of its own yet is drawn as a plain pupil.
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/GaitDriver.h"
#include "engine/core/GameObject.h"
#include "engine/render/Figure.h"
#include "game/content/LevelData.h"

namespace game {

class CharacterFigures {
  public:
    static std::shared_ptr<const engine::FigureModel> Of(CharacterName name);
    // Gives `body` the character's figure: a FigureRenderer posed by the body's
    // Animator (added if it has none) with the idle, walk, run and catch
    // states, and a GaitDriver that plays the gait.
    static engine::FigureRenderer* Attach(engine::GameObject& body, CharacterName name);
    // The same for a figure that stands for no character of the level (the
    // crafters' copies).
    static engine::FigureRenderer* Attach(engine::GameObject& body,
                                          std::shared_ptr<const engine::FigureModel> model);
};

}  // namespace game
