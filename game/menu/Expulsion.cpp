/*
 * Keeps the purchase as one preference number, where exactly 1 means pending and a missing key
 * reads as 0; setting it twice still leaves a single expulsion.
 */
#include "game/menu/Expulsion.h"

#include "engine/storage/Prefs.h"
#include "game/run/GameplayCore.h"

namespace game {

bool Expulsion::IsPending() {
    return engine::Prefs::Current().GetInt(GameplayCore::ExpulsionKey, 0) == 1;
}

void Expulsion::SetPending() {
    engine::Prefs::Current().SetInt(GameplayCore::ExpulsionKey, 1);
}

std::string Expulsion::ItemIcon() const {
    const engine::ui::Image* image = icon.Get();
    return image ? image->sprite().name : "";
}

void Expulsion::UpdateLeft() {
    if (auto* label = currentLeft.Get()) label->SetText(IsPending() ? "1" : "0");
}

}  // namespace game
