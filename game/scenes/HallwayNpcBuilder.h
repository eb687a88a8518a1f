#pragma once
// The two characters who own the hallways rather than walk them: the
// cleaning machine that sweeps them and the bully who blocks one. Each is
// built on its start from the level, under `parent` (the run's group of
// characters who wait for the first wrong answer).
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/GameObject.h"
#include "game/cast/Bully.h"
#include "game/cast/Sweeper.h"
#include "game/content/LevelData.h"
#include "game/scenes/SchoolScene.h"

namespace game {

class HallwayNpcBuilder {
  public:
    // The machine's footprint: it fills most of a hallway 6 to 8 units wide.
    static constexpr engine::Vector3 kMachineSize{4.4f, 1.5f, 2.4f};
    // Its front stops where it starts to sweep (about 1.4 units ahead).
    static constexpr engine::Vector3 kMachineCentre{0, 0.9f, -0.4f};
    static constexpr float kBrushWidth = 5.2f;
    // The bully's obstacle spans the hallway he stands in; where no wall is
    // found to one side within this, it reaches this far.
    static constexpr float kMaxHalfWidth = 5;
    static constexpr float kBlockDepth = 1;
    static constexpr float kBlockHeight = 2.5f;

    // Starts on the level's start node, coming from its last node.
    static Sweeper* AddSweeper(const LevelData& level, const SchoolScene& school, engine::Transform* parent);
    // Stands on one of the level's stand nodes, with his taunt and an
    // obstacle as wide as the widest hallway among his nodes.
    static Bully* AddBully(const LevelData& level, const engine::AudioClipLibrary& clips,
                           const SchoolScene& school, engine::Transform* parent);
};

}  // namespace game
