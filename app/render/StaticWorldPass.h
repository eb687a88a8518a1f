#pragma once
// Draws the static school (walls, floors, ceilings, furniture) as one mesh
// built when the static world changes: every face that can show is one quad
// (cut only where it crosses a chunk of the floor plan) lit by its rectangle
// of the lightmap, grouped in chunks, and in a chunk by the way the faces
// turn. The small parts of furniture, which have a draw distance, are
// grouped by their pieces in finer cells of their own. Faces another box
// covers whole are left out. Each frame only the chunks in view (and the
// cells near enough) are drawn, nearest first, and of them only the faces
// that are on screen and turned to the camera.
#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "app/platform/Gl.h"
#include "app/render/DrawCount.h"
#include "app/render/GlShader.h"
#include "app/render/MaterialAtlas.h"
#include "app/render/WorldLighting.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderers.h"

namespace app {

using VisibleTest = std::function<bool(glm::vec3 centre, float radius)>;

class StaticWorldPass {
  public:
    bool Init(std::string& error);
    ~StaticWorldPass();
    // Rebuilds the mesh of the registry's static boxes and their lightmap
    // (after `lighting` was rebuilt for the same registry).
    void Rebuild(const engine::RenderRegistry& registry, const MaterialAtlas& materials,
                 WorldLighting& lighting);
    // Picks the chunks in view (and tells their boxes whether they are), and
    // of those the faces that can show on screen.
    void Collect(glm::vec3 camera, const glm::mat4& viewProj, const VisibleTest& visible);
    // Draws what was picked into `count`, with the program that takes
    // switched-off lamps out where `lampsOff`; answers how many boxes stand
    // in the chunks in view.
    int Draw(const glm::mat4& viewProj, const MaterialAtlas& materials,
             const std::function<void(const GlShader&)>& setLighting, bool lampsOff, DrawCount& count);
    size_t vertexCount() const { return vertices_; }

  private:
    // A chunk's faces that share one normal: its triangles, their bounds, and
    // the least offset of their planes along the normal (a camera below it
    // sees only their backs).
    struct Batch {
        glm::vec3 lo{0}, hi{0}, normal{0};
        float plane = 0;
        int firstIndex = 0, indexCount = 0;
    };
    // A chunk of the floor plan, or a cell of small parts, drawn only while
    // one of its pieces' places lies within `drawDistance` (0: any).
    struct Chunk {
        glm::vec3 centre{0};
        float radius = 0;
        float drawDistance = 0;
        glm::vec3 piecesLo{0}, piecesHi{0};
        int firstBatch = 0, batchCount = 0, boxCount = 0;
        bool visible = false;
        std::vector<engine::MeshRenderer*> boxes;
    };
    GlShader shader_, lampsOffShader_;
    enum class Build { NotYet, Done, Failed } lampsOffBuild_ = Build::NotYet;
    void UploadLightmap(const Lightmap& map);
    // The program for frames with lamps off, built when first needed (most
    // runs start with every lamp lit); null when it would not build.
    const GlShader* LampsOffShader();
    GLuint vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, lightmap_ = 0, lampmap_ = 0;
    std::vector<Chunk> chunks_;
    std::vector<Batch> batches_;
    // The batches to draw, with their chunk's distance.
    std::vector<std::pair<float, int>> drawn_;
    int boxesInView_ = 0;
    size_t vertices_ = 0;
};

}  // namespace app
