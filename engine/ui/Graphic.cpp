/*
 * Multiplies a graphic's base colour by its selectable's tint; the group alpha scales only the
 * alpha channel.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Selectable.h"

namespace engine::ui {

Graphic::Graphic(std::string name) : Widget(std::move(name)) {
    SetRaycastTarget(true);
}

Color Graphic::DrawColor(const Color& base, float alpha) const {
    // White leaves the base unchanged when no selectable applies.
    Color tint = Color::white();
    if (const Selectable* source = tintSource_.Get()) tint = source->CurrentTint();
    return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a * alpha};
}

}  // namespace engine::ui
