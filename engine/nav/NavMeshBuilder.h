#pragma once
// Bakes static geometry into navigation mesh tiles with Recast. Tiles are
// independent, so they are baked on several threads; the call returns when
// all are done.
#include <optional>
#include <string>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavSettings.h"

namespace engine {

class NavMeshBuilder {
  public:
    // Empty with a reason in `error` when the settings are unusable, nothing
    // is walkable or Recast gives up.
    static std::optional<NavMeshData> Build(const NavGeometry& geometry, const NavSettings& settings,
                                            std::string& error);
};

}  // namespace engine
