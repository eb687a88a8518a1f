/*
 * Turns live particles into one additive instanced draw of camera-facing quads. Init must succeed
 * first, then each frame Collect flattens the visible emitters' particles into data_ and Draw
 * uploads that array and paints it. Draw leaves data_ as it is, so only the next Collect changes
 * what is shown.
 */
#include "app/render/ParticlePass.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Transform.h"

namespace app {

namespace {

// One instance is two vec4 attributes, 32 bytes. The shader's inputs, the pointers set in Init and
// the order in which Collect appends must all agree with this layout.
constexpr int kFloats = 8;  // centre xyz, size, colour rgba
// How far a live spark may have flown from its emitter, for the view test.
constexpr float kReach = 3;

// Corners run from -0.5 to 0.5, so the size in w is the quad's full side in world units.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;  // -0.5..0.5 each way
layout(location = 1) in vec4 aCenter;  // xyz centre, w side
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    vec3 world = aCenter.xyz + (uRight * aCorner.x + uUp * aCorner.y) * aCenter.w;
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Additive blending ignores the alpha written here, so the particle's alpha is multiplied into the
// colour instead. At 0.3 from the centre smoothstep gives 0.5, hence half brightness.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    // A round glow: full in the middle, nothing at the quad's edge.
    float glow = 1.0 - smoothstep(0.1, 0.5, length(vCorner));
    fragColor = vec4(vColor.rgb * vColor.a * glow, 1.0);
}
)";

}  // namespace

bool ParticlePass::Init(std::string& error) {
    // Failing here leaves the buffer and array names at 0, which the destructor copes with.
    if (!shader_.Build(kVertex, kFragment, error)) return false;
    const float quad[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &quad_);
    glBindBuffer(GL_ARRAY_BUFFER, quad_);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glGenBuffers(1, &instances_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    for (int i = 0; i < 2; ++i) {
        glEnableVertexAttribArray(1 + i);
        // The pointer call records the buffer bound at that moment, so instances_ has to be bound
        // by now. Offsets are 0 for centre and size, 16 bytes for colour.
        glVertexAttribPointer(1 + i, 4, GL_FLOAT, GL_FALSE, kFloats * sizeof(float),
                              reinterpret_cast<void*>(static_cast<size_t>(i) * 4 * sizeof(float)));
        // Advance once per quad rather than once per vertex.
        glVertexAttribDivisor(1 + i, 1);
    }
    glBindVertexArray(0);
    return true;
}

ParticlePass::~ParticlePass() {
    GLuint buffers[] = {quad_, instances_};
    glDeleteBuffers(2, buffers);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void ParticlePass::Collect(const std::vector<engine::ParticleEmitter*>& emitters,
                           const std::function<bool(glm::vec3 centre, float radius)>& visible) {
    data_.clear();
    for (const engine::ParticleEmitter* emitter : emitters) {
        if (emitter->particles().empty()) continue;
        const engine::Vector3 at = emitter->transform().position();
        // The test is one sphere around the emitter, so its particles are kept or dropped
        // together.
        if (!visible({at.x, at.y, at.z}, kReach)) continue;
        for (const engine::Particle& p : emitter->particles()) {
            const engine::Color c = emitter->ColorOf(p);
            data_.insert(data_.end(),
                         {p.position.x, p.position.y, p.position.z, emitter->SizeOf(p), c.r, c.g, c.b, c.a});
        }
    }
}

int ParticlePass::Draw(const glm::mat4& viewProj, glm::vec3 cameraRight, glm::vec3 cameraUp) {
    const int count = static_cast<int>(data_.size() / kFloats);
    if (count == 0) return 0;
    shader_.Use();
    glUniformMatrix4fv(shader_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(shader_.Uniform("uRight"), 1, glm::value_ptr(cameraRight));
    glUniform3fv(shader_.Uniform("uUp"), 1, glm::value_ptr(cameraUp));
    glEnable(GL_BLEND);
    // Plain addition gives the same sum in any order, so the particles need no sorting.
    glBlendFunc(GL_ONE, GL_ONE);
    // With depth writes off, a near quad's black corners can't hide the glow of one behind it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data_.size() * sizeof(float)), data_.data(),
                 GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, count);
    glBindVertexArray(0);
    // Depth writes must come back on, since a depth clear obeys this mask too.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    return count;
}

}  // namespace app
