/*
 * Deactivates the lock's object when the stored story score yields a negative count or enough
 * notebooks; by default 4 stays locked and 5 opens.
 */
#include "game/menu/LockLevel.h"

#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "game/run/LeaderBoardScore.h"

namespace game {

void LockLevel::OnEnable() {
    // A story win decodes to -1 notebooks.
    const int notebooks =
        LeaderBoardScore::ExtractScore(engine::Prefs::Current().GetInt(kStoryHighScoreKey, 0)).first;
    if (notebooks < 0 || notebooks >= noteBookRequired) gameObject().SetActive(false);
}

}  // namespace game
