#pragma once
// A walker's own looping action on its figure (a skip, a hug): played over
// the gait while it lasts; once it ends the body is handed back to its
// GaitDriver, which strides or stands as the body moves.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

class FigureAction {
  public:
    explicit FigureAction(std::string state) : state_(std::move(state)) {}

    // Takes the body's animator (its figure's) and gives it the looping state;
    // a body without one does nothing for the action.
    void Attach(engine::GameObject& body, float seconds);
    void Start() const;
    void End() const;
    bool IsPlaying() const;

  private:
    std::string state_;
    engine::Ref<engine::Animator> animator_;
};

}  // namespace game
