#pragma once
// Looks the HUD falls back on.
#include <string>

namespace game {

struct UIDefine {
    // Sprite of the interact button when neither the target nor the held item offers one.
    std::string DefaultInteractIcon = "interact";

    // The published definitions (set by GlobalData), or the defaults before that.
    static const UIDefine& Instance();
    static void Publish(const UIDefine* define);
};

}  // namespace game
