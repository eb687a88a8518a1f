// Bakes, when the browser build is built, what the game would otherwise bake
// on a player's first start (the font atlas, the school's navigation mesh)
// into a folder the page ships read-only (CacheFile::SetShippedFolder). It
// runs under Node as the same WebAssembly the page runs, so its cache keys are
// the ones the page asks for. The lamps' light is left to the first start:
// its files are several times the rest of the download.
//
//   node school_web_prebake.js CONTENT_FOLDER OUTPUT_FOLDER
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/render/FontAtlas.h"
#include "app/shared/GameApp.h"
#include "engine/nav/NavMesh.h"
#include "game/content/GameContent.h"
#include "game/scenes/LevelNavGeometry.h"

namespace {

int Fail(const std::string& why) {
    std::fprintf(stderr, "prebake: %s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: school_web_prebake CONTENT_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path content = argv[1], out = argv[2];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) return Fail("cannot make " + out.string() + ": " + ec.message());

    std::string error;
    app::FontAtlas font;
    if (!font.Load((content / app::kGameFont).string(), error, out)) return Fail(error);

    auto files = game::GameContent::Load(content);
    if (!files) return Fail("the game's files are damaged: " + files.error().message);
    // The settings the school scene bakes with (SchoolSceneBuilder).
    const engine::NavMeshLoadResult nav =
        engine::NavMesh::LoadOrBake(game::LevelNavGeometry::From(*files.value().level), {}, out);
    if (!nav.mesh) return Fail("the navigation mesh could not be baked: " + nav.error);
    if (!nav.cacheWriteError.empty()) return Fail(nav.cacheWriteError);
    return 0;
}
