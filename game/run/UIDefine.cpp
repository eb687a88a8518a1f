/*
 * Keeps a borrowed pointer to the published looks and falls back on built-in defaults while it is
 * null.
 */
#include "game/run/UIDefine.h"

namespace game {

namespace {
const UIDefine* published = nullptr;
}

const UIDefine& UIDefine::Instance() {
    static const UIDefine defaults;
    return published ? *published : defaults;
}

void UIDefine::Publish(const UIDefine* define) {
    published = define;
}

}  // namespace game
