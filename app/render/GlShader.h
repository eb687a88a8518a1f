#pragma once
// A compiled and linked GLSL program. Sources are written for GLSL 3.30 core
// and stay within what OpenGL ES 3.0 offers, so phones can use them too.
#include <string>

#include "app/platform/Gl.h"

namespace app {

class GlShader {
  public:
    GlShader() = default;
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    // False, with the driver's message in `error`, when it does not compile or link.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    void Use() const { glUseProgram(program_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

  private:
    GLuint program_ = 0;
};

}  // namespace app
