#include "app/render/LightmapCache.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace app {

namespace {
struct Shape {
    int32_t width, height;
    float texel;
};
constexpr uint64_t kMaxTexels = uint64_t(Lightmap::kMaxSide) * uint64_t(Lightmap::kMaxSide);
constexpr engine::CacheFileKind kLightmapCacheKind{
    {'S', 'H', 'L', 'I', 'G', 'H', 'T', 'M'}, 1, 0, "a lightmap cache file", "another school",
    sizeof(Shape) + kMaxTexels * 5,
};
}  // namespace

const engine::CacheFileKind& LightmapCache::kind() {
    return kLightmapCacheKind;
}

LightmapCache::LightmapCache(const std::filesystem::path& folder)
    : file_(folder / "lightmap.cache", kLightmapCacheKind) {}

bool LightmapCache::Read(uint64_t key, size_t lampCount, Lightmap& map, std::string& why) const {
    const std::optional<std::vector<uint8_t>> body = file_.Read(key, why);
    if (!body) return false;
    Shape shape{};
    if (body->size() < sizeof shape) {
        why = engine::CacheFile::kDamaged;
        return false;
    }
    std::memcpy(&shape, body->data(), sizeof shape);
    // Only the shape this layout has, its texel the layout's own, and exactly
    // its texels after it; the count is taken without wrapping before it
    // sizes anything.
    const std::optional<uint64_t> texels = engine::CountWithin({shape.width, shape.height}, kMaxTexels);
    if (!texels || *texels * 5 != body->size() - sizeof shape || shape.width != map.width ||
        shape.height != map.height || shape.texel != map.texel) {
        why = engine::CacheFile::kDamaged;
        return false;
    }
    const uint8_t* light = body->data() + sizeof shape;
    const uint8_t* lamp = light + *texels * 4;
    const uint8_t* end = body->data() + body->size();
    // A bake names only the scene's lamps, or none.
    if (std::any_of(lamp, end, [&](uint8_t l) { return l != LightVolume::kNoLamp && l >= lampCount; })) {
        why = engine::CacheFile::kDamaged;
        return false;
    }
    map.light.assign(light, lamp);
    map.lamp.assign(lamp, end);
    return true;
}

bool LightmapCache::Write(uint64_t key, const Lightmap& map, std::string& error) const {
    const Shape shape{map.width, map.height, map.texel};
    // Written from its parts: the texels are many megabytes, never copied.
    return file_.Write(
        key, {std::span(reinterpret_cast<const uint8_t*>(&shape), sizeof shape), map.light, map.lamp}, error);
}

}  // namespace app
