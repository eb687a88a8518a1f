#pragma once
// A texture's smaller mipmap levels worked out on the CPU, each texel the
// mean of the two by two above it, in place of glGenerateMipmap: a software
// driver builds a shader of its own for the first texture of each kind it
// shrinks, which costs a start more than all of our textures' uploads.
#include <cstdint>
#include <functional>
#include <vector>

namespace app {

struct PixelLevel {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// The level below `level`: half as wide and high (at least 1), a texel past
// an odd edge taken from the edge's own.
PixelLevel HalvedLevel(const PixelLevel& level);

// Hands `upload` level 0 (`base`) and each level below it down to `lastLevel`
// (or to 1 x 1, if that comes first), keeping only one level at a time.
void ForEachMipLevel(PixelLevel base, int lastLevel,
                     const std::function<void(int level, const PixelLevel& pixels)>& upload);

// How many levels below a `width` x `height` texture a whole chain has.
int LastMipLevel(int width, int height);

}  // namespace app
