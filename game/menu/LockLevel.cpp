#include "game/menu/LockLevel.h"

#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"

namespace game {

namespace {
// Notebooks of an encoded best score: a million per notebook plus the time
// term, a story win counting as -1 notebooks.
int NotebooksOf(int score) {
    const int notebooks = score / 1000000;
    return score < 0 && score % 1000000 != 0 ? notebooks - 1 : notebooks;
}
}  // namespace

void LockLevel::OnEnable() {
    const int notebooks = NotebooksOf(engine::Prefs::Current().GetInt(kStoryHighScoreKey, 0));
    if (notebooks < 0 || notebooks >= noteBookRequired) gameObject().SetActive(false);
}

}  // namespace game
