#pragma once
// Turns the fields of a level file into LevelData: names, types and shapes
// only. What the values must mean together is LevelValidator's job.
#include "engine/content/ContentReader.h"
#include "game/content/LevelData.h"

namespace game {

class LevelReader {
  public:
    // Problems go to `reader`; the result is only meaningful when it has none.
    static LevelData Read(engine::ContentReader& reader);
};

}  // namespace game
