/*
 * Turns an image's settings into at most one draw command: the fill mesh is built in the upright
 * screen rectangle, then turned about the pivot.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::ui {

namespace {

void Rotate(std::vector<UiVertex>& vertices, const Rect& rect, Vector2 pivot, float degrees) {
    const Vector2 centre{rect.x + rect.width * pivot.x, rect.y + rect.height * pivot.y};
    const float radians = degrees * Mathf::Deg2Rad;
    const float c = std::cos(radians), s = std::sin(radians);
    for (UiVertex& v : vertices) {
        const Vector2 d = v.position - centre;
        // Screen y grows upwards, so positive degrees turn counter-clockwise: at 90, an offset of
        // (1, 0) becomes (0, 1).
        v.position = {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c};
    }
}

}  // namespace

Image::Image(std::string name) : Graphic(std::move(name)) {}

void Image::SetFillAmount(float amount) {
    // NaN counts as an empty fill, so it never reaches the mesh.
    fillAmount_ = std::isnan(amount) ? 0.f : Mathf::Clamp01(amount);
}

void Image::AppendDraw(DrawList& out, const DrawContext& context) const {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Image;
    command.widget = this;
    command.rect = context.screenRect;
    command.color = DrawColor(color(), context.alpha);
    command.sprite = sprite_;
    command.triangles =
        BuildFillMesh(context.screenRect, fillMethod_, fillOrigin_, fillAmount_, fillClockwise_);
    // An empty mesh or a fully transparent colour adds nothing to the list.
    if (command.triangles.empty() || command.color.a <= 0) return;
    if (rotation_ != 0) Rotate(command.triangles, context.screenRect, placement().pivot, rotation_);
    out.push_back(std::move(command));
}

}  // namespace engine::ui
