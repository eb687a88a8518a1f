#pragma once
// What a frame hands the GPU, for the runner's report: on a phone's (or the
// software) renderer the triangles themselves set much of a frame's cost.
#include <cstdint>

namespace app {

struct DrawCount {
    int64_t triangles = 0;
    int calls = 0;
    void Add(int64_t drawnTriangles) {
        triangles += drawnTriangles;
        ++calls;
    }
    DrawCount& operator+=(const DrawCount& other) {
        triangles += other.triangles;
        calls += other.calls;
        return *this;
    }
};

}  // namespace app
