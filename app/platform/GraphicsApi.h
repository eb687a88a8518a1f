#pragma once

namespace app {

// Which OpenGL the window asks for: desktop OpenGL 3.3 core, or OpenGL ES 3.0
// as on a phone (the renderer keeps to what both offer).
enum class GraphicsApi { Desktop, Es3 };

}  // namespace app
