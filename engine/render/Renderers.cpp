#include "engine/render/Renderers.h"

#include "engine/core/Engine.h"

namespace engine {

Camera* Camera::main() { return Engine::HasInstance() ? Engine::Instance().FindObjectOfType<Camera>() : nullptr; }

}  // namespace engine
