#include "game/menu/GameModeText.h"

#include "game/run/GameplayCore.h"

namespace game {

void GameModeText::OnEnable() {
    engine::ui::Label* label = text.Get();
    if (!label) return;
    // Any other mode leaves the label as it was.
    if (GameplayCore::GameMode == 1) label->SetText("Endless mode");
    if (GameplayCore::GameMode == 0) label->SetText("Story mode");
}

}  // namespace game
