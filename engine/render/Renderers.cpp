/*
 * Switches a box between the moving and static lists, setting the flag before Relist() reads it,
 * and looks up the main camera.
 */
#include "engine/render/Renderers.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

void MeshRenderer::SetStatic(bool on) {
    if (isStatic_ == on) return;
    isStatic_ = on;
    Relist();
}

Camera* Camera::main() {
    const RenderRegistry* registry = RenderRegistry::Current();
    return registry ? registry->mainCamera() : nullptr;
}

}  // namespace engine
