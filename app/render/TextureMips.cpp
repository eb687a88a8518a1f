/*
 * Makes a texture's smaller mip levels on the CPU, each averaged from the one before and handed to
 * a callback.
 */
#include "app/render/TextureMips.h"

#include <algorithm>

namespace app {

PixelLevel HalvedLevel(const PixelLevel& level) {
    PixelLevel half{std::max(1, level.width / 2), std::max(1, level.height / 2), {}};
    half.rgba.resize(size_t(half.width) * size_t(half.height) * 4);
    auto at = [&](int x, int y, int k) {
        // Matters for a side of 1, where 2 * x + 1 would read past the edge.
        x = std::min(x, level.width - 1);
        y = std::min(y, level.height - 1);
        return unsigned(level.rgba[(size_t(y) * size_t(level.width) + size_t(x)) * 4 + size_t(k)]);
    };
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
            for (int k = 0; k < 4; ++k) {
                const unsigned sum = at(2 * x, 2 * y, k) + at(2 * x + 1, 2 * y, k) + at(2 * x, 2 * y + 1, k) +
                                     at(2 * x + 1, 2 * y + 1, k);
                // Adding 2 rounds to nearest, so levels don't darken: a sum of 3 gives 1, not 0.
                half.rgba[(size_t(y) * size_t(half.width) + size_t(x)) * 4 + size_t(k)] =
                    uint8_t((sum + 2) / 4);
            }
    return half;
}

void ForEachMipLevel(PixelLevel base, int lastLevel,
                     const std::function<void(int level, const PixelLevel& pixels)>& upload) {
    upload(0, base);
    for (int level = 1; level <= lastLevel && (base.width > 1 || base.height > 1); ++level) {
        // Overwrites the pixels `upload` was just given, so it must not keep the reference.
        base = HalvedLevel(base);
        upload(level, base);
    }
}

int LastMipLevel(int width, int height) {
    int levels = 0;
    // Rounds down as HalvedLevel does: 5 goes to 2, then 1, so 2.
    for (int side = std::max(width, height); side > 1; side /= 2) ++levels;
    return levels;
}

}  // namespace app
