/*
 * Edits the stored player name: enabling loads it into the field, disabling ends the edit, and
 * confirming writes it back.
 */
#include "game/menu/Rename.h"

#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"

namespace game {

void Rename::OnEnable() {
    if (auto* b = renameBtn.Get()) b->SetActive(false);
    if (auto* b = confirmBtn.Get()) b->SetActive(true);
    if (auto* field = inputField.Get()) {
        field->SetText(engine::Prefs::Current().GetString(kNameKey, ""));
        field->Focus();
    }
}

// activeSelf is still true when a parent was switched off, and false once the panel itself was.
void Rename::OnDisable() {
    if (auto* b = renameBtn.Get()) b->SetActive(true);
    if (auto* b = confirmBtn.Get()) b->SetActive(false);
    if (auto* field = inputField.Get()) field->EndEdit();
    // Closed with the screen around it: it opens closed next time.
    if (gameObject().activeSelf()) gameObject().SetActive(false);
}

void Rename::OnConfirmName() {
    gameObject().SetActive(false);
    const engine::ui::InputField* field = inputField.Get();
    engine::Prefs::Current().SetString(kNameKey, field ? field->text() : "");
    // Raised last, so a listener that reads kNameKey finds the new name.
    OnNameConfirm.Invoke();
}

}  // namespace game
