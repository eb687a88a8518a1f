#pragma once
// The low-poly shapes figures are made of, each of unit size centred on the
// origin (a box, a ball, a rod along Y, a cone pointing up Y), as plain
// triangle lists of position and normal, six floats a vertex.
#include <array>
#include <vector>

#include "engine/render/Figure.h"

namespace app {

struct ShapeRange {
    int first = 0, count = 0;  // vertices in the shared list
};

struct FigureMeshes {
    std::vector<float> vertices;
    std::array<ShapeRange, static_cast<size_t>(engine::FigureShape::Count)> shapes{};
    static FigureMeshes Make();
};

}  // namespace app
