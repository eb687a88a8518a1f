#pragma once
// The head teacher's catch, seen from the player's eyes: when the run is lost
// with him within reach, he stands at arm's length in front of the player,
// faces them and lunges (his figure's catch brings his face down to the
// player's eyes), and the view turns to him. The lunge plays on real time,
// since a lost run stands still, and he holds it (whatever his walk or his
// beat would do) until a revive gives him back to the game.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/render/Figure.h"

namespace game {

class CatchCloseUp : public engine::Component {
  public:
    // Scene fields.
    engine::Ref<engine::FigureRenderer> figure;  // his figure, posed by his animator
    std::string catchState = "catch";
    // From the player's eyes to his face at the end of the lunge.
    static constexpr float kFaceDistance = 0.8f;
    // Further than this from the player when the run is lost: someone else
    // ended it, and he stays where he is.
    static constexpr float kReach = 3.5f;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    bool holding() const { return holding_; }
    // How far in front of his feet his face ends up in the lunge.
    static float FaceReach(const engine::FigureModel& model);

  private:
    void OnLose();
    void OnPlayerRevive();
    void SetGaitEnabled(bool enabled);
    bool holding_ = false;
    engine::Vector3 heldPosition_;
    engine::Quaternion heldRotation_;
};

}  // namespace game
