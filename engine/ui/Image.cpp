#include "engine/ui/Image.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::ui {

Image::Image(std::string name) : Graphic(std::move(name)) {}

void Image::SetFillAmount(float amount) {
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
    if (command.triangles.empty() || command.color.a <= 0) return;
    out.push_back(std::move(command));
}

}  // namespace engine::ui
