#pragma once
// The visible part of a filled image as triangles: a health or timer bar that
// empties sideways or upwards, or a clock-like radial wipe.
#include <vector>

#include "engine/ui/DrawList.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// Where the fill starts. Horizontal uses Left or Right (anything else counts as
// Left), vertical uses Bottom or Top (anything else counts as Bottom), radial
// starts at the middle of that side and sweeps round the centre.
enum class FillOrigin { Left, Right, Bottom, Top };

// `amount` is clamped to 0..1; 0 gives no triangles. `clockwise` matters for
// radial fills only.
std::vector<UiVertex> BuildFillMesh(const Rect& rect, FillMethod method, FillOrigin origin, float amount,
                                    bool clockwise);

}  // namespace engine::ui
