#pragma once
// The OpenGL entry points the renderer draws with: through libepoxy on the
// desktop (OpenGL 3.3 core or OpenGL ES 3.0), straight from the browser's
// WebGL 2 (OpenGL ES 3.0) in the web build.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace app {

// Desktop OpenGL, as opposed to OpenGL ES (which WebGL 2 always is).
inline bool GlIsDesktop() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return epoxy_is_desktop_gl();
#endif
}

}  // namespace app
