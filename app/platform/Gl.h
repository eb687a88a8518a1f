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

// Whether a texture's storage, every mipmap level of it, can be made in one
// call (glTexStorage*): always on OpenGL ES 3.0 and WebGL 2, on the desktop
// from OpenGL 4.2 or with ARB_texture_storage.
inline bool GlHasTextureStorage() {
#ifdef __EMSCRIPTEN__
    return true;
#else
    return !epoxy_is_desktop_gl() || epoxy_gl_version() >= 42 ||
           epoxy_has_gl_extension("GL_ARB_texture_storage");
#endif
}

}  // namespace app
