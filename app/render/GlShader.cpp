/*
 * Turns a pair of GLSL sources into one linked GL program and frees it with the object that holds
 * it. Build compiles the vertex stage, then the fragment stage, each passing through ForContext
 * first, and links them. A failure at any step puts the driver's log in `error` and deletes the
 * shaders or program made so far.
 */
#include "app/render/GlShader.h"

#include <string_view>

namespace app {

namespace {
// Sources are written as GLSL 3.30 core; on an OpenGL ES 3.0 context the same
// text compiles as GLSL ES 3.00 once its first line says so and gives the
// precision a phone's fragment shaders need spelled out.
std::string ForContext(const char* source) {
    std::string text = source;
    static constexpr std::string_view kDesktop = "#version 330 core\n";
    // Text that opens with any other first line goes through unchanged, on either kind of context.
    if (GlIsDesktop() || text.compare(0, kDesktop.size(), kDesktop) != 0) return text;
    return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp "
           "sampler2D;\nprecision highp sampler3D;\nprecision highp sampler2DArray;\n" +
           text.substr(kDesktop.size());
}
}  // namespace

static GLuint Compile(GLenum type, const char* source, std::string& error) {
    GLuint shader = glCreateShader(type);
    const std::string text = ForContext(source);
    const char* sourceText = text.c_str();
    // The null length array means the text ends at its zero byte. GL copies it here, so `text` may
    // go when this returns.
    glShaderSource(shader, 1, &sourceText, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GlShader::~GlShader() {
    if (program_) glDeleteProgram(program_);
}

bool GlShader::Build(const char* vertexSource, const char* fragmentSource, std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // An attached shader is only marked for deletion here and goes when the program does, so both
    // the failed and the linked path are covered.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        error = log;
        glDeleteProgram(program_);
        program_ = 0;
        return false;
    }
    return true;
}

}  // namespace app
