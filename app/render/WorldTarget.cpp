/*
 * Keeps a colour texture and a depth buffer behind one framebuffer and stretches the texture over
 * the screen with a single triangle. Init comes first, then Bind before the world is drawn and
 * Present after it. The picture outlives the frame, so Present can be called again without a new
 * drawing. The size is recorded only once a framebuffer is complete, which is how Bind knows
 * whether it can reuse what it has.
 */
#include "app/render/WorldTarget.h"

namespace app {

namespace {
// One triangle over the whole screen, its corners from the vertex's number.
const char* kVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";
const char* kFragment = R"(#version 330 core
uniform sampler2D uPicture;
in vec2 vUv;
out vec4 fragColor;
void main() {
    fragColor = vec4(texture(uPicture, vUv).rgb, 1.0);
}
)";
}  // namespace

// The vertex array does not depend on the picture's size, so Release leaves it alone and it goes
// here. The GL context must still be current.
WorldTarget::~WorldTarget() {
    Release();
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool WorldTarget::Init(std::string& error) {
    if (!shader_.Build(kVertex, kFragment, error)) return false;
    // A core context draws nothing without a vertex array bound, even one with no attributes.
    glGenVertexArrays(1, &vao_);
    return true;
}

// Zeroing the names makes a second call harmless and forces the next Bind to build anew.
void WorldTarget::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colour_) glDeleteTextures(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = colour_ = depth_ = 0;
    size_ = {0, 0};
}

bool WorldTarget::Bind(glm::ivec2 size) {
    if (size != size_ || !framebuffer_) {
        Release();
        glGenTextures(1, &colour_);
        glBindTexture(GL_TEXTURE_2D, colour_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter expects mipmaps; with this single level the texture would
        // be incomplete and not sample properly.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) {
            Release();
            return false;
        }
        // Set only on success, so a refused size is tried afresh at the next call.
        size_ = size;
    }
    // The viewport is not touched here; the caller sets it to the picture's size.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

void WorldTarget::Present(glm::ivec2 screen) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.x, screen.y);
    // These three stay off afterwards, so later drawing that needs one must enable it again.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    shader_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glUniform1i(shader_.Uniform("uPicture"), 0);
    glBindVertexArray(vao_);
    // No buffer is read: vertices 0, 1 and 2 become (-1, -1), (3, -1) and (-1, 3), and clipping
    // leaves exactly the screen, with vUv from 0 to 1 across it.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace app
