#pragma once
// The school's surface materials, painted in code into the layers of one
// texture array (plaster, linoleum, ceiling panels, doors, wood, lockers,
// paper), so a box's pixel costs one fetch instead of a pattern computed in
// the shader. A MeshRenderer's material name picks the layer and how it is
// laid on the faces.
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "app/platform/Gl.h"
#include "app/render/GlShader.h"

namespace app {

struct MaterialLook {
    int layer = 0;
    // World units per repeat along the face (the pattern stays the same size
    // on any box), or none: the layer is stretched once over each face.
    glm::vec2 repeat{1, 1};
    bool stretched = false;
    float emissive = 0;  // lamps and signs: drawn at full colour
};

class MaterialAtlas {
  public:
    static constexpr int kSize = 128;
    MaterialAtlas();
    ~MaterialAtlas();
    MaterialAtlas(const MaterialAtlas&) = delete;
    MaterialAtlas& operator=(const MaterialAtlas&) = delete;
    // Unknown names get the plain layer.
    const MaterialLook& Look(const std::string& material) const;
    // Needs a current OpenGL context; the painted layers are let go once
    // the GPU has them.
    void Upload();
    // Binds the uploaded atlas to texture unit 3 as the shader's uMaterials.
    void Bind(const GlShader& shader) const;

  private:
    std::vector<std::vector<uint8_t>> layers_;
    std::vector<std::pair<std::string, MaterialLook>> looks_;
    GLuint texture_ = 0;
};

}  // namespace app
