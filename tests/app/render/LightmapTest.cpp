#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "app/render/LightRays.h"
#include "app/render/Lightmap.h"
#include "app/render/LightmapCache.h"
#include "tests/support/TestEngine.h"

namespace {

using app::Lightmap;
using app::LightmapFace;

// A room of 10 x 10 with a lamp over its middle and a desk beside it; the
// floor's top is a face, as are the desk's top and a face beyond a wall.
struct Room {
    app::LightScene scene;
    std::vector<LightmapFace> faces;
    Room() {
        scene.blockers.push_back({{5, -0.1f, 5}, {5, 0.1f, 5}});            // the floor
        scene.blockers.push_back({{6.5f, 0.75f, 5}, {0.6f, 0.05f, 0.4f}});  // a desk top
        scene.blockers.push_back({{10.2f, 2, 5}, {0.2f, 2, 5}});            // the wall at x = 10
        scene.lamps.push_back({{5, 4, 5}, {1, 1, 1}, 9});
        faces.push_back({{0, 0, 0}, {0, 0, 10}, {10, 0, 0}, {0, 1, 0}});               // the floor's top
        faces.push_back({{5.9f, 0.8f, 4.6f}, {0, 0, 0.8f}, {1.2f, 0, 0}, {0, 1, 0}});  // the desk's top
        faces.push_back({{10.4f, 0, 0}, {0, 0, 10}, {0, 4, 0}, {1, 0, 0}});            // the wall's far side
        faces.push_back({{4.8f, 4.2f, 4.8f}, {0.4f, 0, 0}, {0, 0, 0.4f}, {0, -1, 0}, true});  // a lamp's glow
    }
};

// The stored light at the point (s, t) of a face.
const uint8_t* TexelAt(const Lightmap& map, size_t face, float s, float t) {
    const glm::vec2 uv = map.Uv(face, s, t);
    const size_t x = size_t(uv.x * float(map.width)), y = size_t(uv.y * float(map.height));
    return &map.light[(y * size_t(map.width) + x) * 4];
}

TEST(Lightmap, FacesAreLitOnTheVolumesTermsWithTheShadowsOfWhatStandsInTheWay) {
    const Room room;
    Lightmap map = app::LayOutLightmap(room.faces);
    app::BakeLightmap(room.scene, room.faces, map, 3);
    // Floor under the lamp: lit, and the lamp is its main lamp.
    const uint8_t* open = TexelAt(map, 0, 0.5f, 0.5f);
    EXPECT_GT(open[0], 30);
    // The desk's shadow on the floor below it, straight away from the lamp.
    const uint8_t* shadow = TexelAt(map, 0, 0.5f, 0.68f);
    EXPECT_LT(shadow[0], open[0] / 4);
    // The desk's own top is lit; the wall's far side gets nothing.
    EXPECT_GT(TexelAt(map, 1, 0.5f, 0.5f)[0], 30);
    EXPECT_EQ(TexelAt(map, 2, 0.5f, 0.5f)[0], 0);
    // A glowing face gets the shaders' full light and no lamp's share.
    EXPECT_EQ(TexelAt(map, 3, 0.5f, 0.5f)[0], 128);
    // The same light as the volume's at the same open point.
    app::LightRays rays(room.scene);
    app::LightRays::Scratch scratch = rays.NewScratch();
    EXPECT_EQ(rays.At({5, 0.02f, 5}, {0, 1, 0}, scratch).rgba[0], open[0]);
    // The same bake on one thread or several.
    Lightmap again = app::LayOutLightmap(room.faces);
    app::BakeLightmap(room.scene, room.faces, again, 1);
    EXPECT_EQ(again.light, map.light);
    EXPECT_EQ(again.lamp, map.lamp);
}

TEST(Lightmap, TheLayoutGivesEveryFaceItsOwnTexelsInsideTheAtlas) {
    // Enough floor for the finest texel not to fit, so the layout coarsens.
    std::vector<LightmapFace> faces;
    for (int i = 0; i < 800; ++i) faces.push_back({{float(i) * 40, 0, 0}, {0, 0, 30}, {30, 0, 0}, {0, 1, 0}});
    faces.push_back({{0, 0, 0}, {0, 0, 0.01f}, {0.01f, 0, 0}, {0, 1, 0}});  // a sliver still gets 2 x 2
    // Small parts' faces, a long one among them: one texel each, no gutter.
    for (int i = 0; i < 50; ++i)
        faces.push_back({{float(i), 0, 0}, {0, 0, 0.7f}, {0.03f, 0, 0}, {0, 1, 0}, false, true});
    faces.push_back({{0, 0, 0}, {0, 0, 3}, {0.4f, 0, 0}, {0, 1, 0}, false, true});
    const Lightmap map = app::LayOutLightmap(faces);
    EXPECT_GT(map.texel, Lightmap::kTexel);
    ASSERT_LE(map.width, Lightmap::kMaxSide);
    ASSERT_LE(map.height, Lightmap::kMaxSide);
    std::vector<uint8_t> owner(map.TexelCount(), 0);
    for (size_t f = 0; f < faces.size(); ++f) {
        const app::LightmapRect& r = map.rects[f];
        const int g = faces[f].small ? 0 : 1;
        if (faces[f].small) {
            ASSERT_EQ(r.w, 1);
            ASSERT_EQ(r.h, 1);
            // Every corner reads the texel's centre.
            EXPECT_EQ(map.Uv(f, 0, 0), map.Uv(f, 1, 1));
            EXPECT_EQ(map.Uv(f, 0, 0), glm::vec2((float(r.x) + 0.5f) / float(map.width),
                                                 (float(r.y) + 0.5f) / float(map.height)));
        } else {
            ASSERT_GE(r.w, 2);
            ASSERT_GE(r.h, 2);
        }
        // With its gutter, inside the atlas and nobody else's.
        ASSERT_GE(r.x, g);
        ASSERT_GE(r.y, g);
        ASSERT_LE(r.x + r.w + g, map.width);
        ASSERT_LE(r.y + r.h + g, map.height);
        for (int y = r.y - g; y < r.y + r.h + g; ++y)
            for (int x = r.x - g; x < r.x + r.w + g; ++x)
                ASSERT_EQ(owner[size_t(y) * size_t(map.width) + size_t(x)]++, 0)
                    << "shared at " << x << "," << y;
    }
}

TEST(Lightmap, ASmallFaceHasTheLightOfItsMiddleOrWhereThatIsInsideABoxOfAnOpenCorner) {
    Room room;
    // A chair seat's top in the open, a leg's side in the desk's shadow, and
    // a seat's top whose middle a post runs through.
    room.faces.push_back({{3.8f, 0.45f, 4.8f}, {0, 0, 0.4f}, {0.4f, 0, 0}, {0, 1, 0}, false, true});
    room.faces.push_back({{6.4f, 0.1f, 5}, {0, 0, 0.03f}, {0, 0.5f, 0}, {-1, 0, 0}, false, true});
    room.scene.blockers.push_back({{2, 0.4f, 2}, {0.02f, 0.1f, 0.02f}});
    room.faces.push_back({{1.8f, 0.45f, 1.8f}, {0, 0, 0.4f}, {0.4f, 0, 0}, {0, 1, 0}, false, true});
    Lightmap map = app::LayOutLightmap(room.faces);
    app::BakeLightmap(room.scene, room.faces, map, 2);
    app::LightRays rays(room.scene);
    app::LightRays::Scratch scratch = rays.NewScratch();
    const uint8_t* seat = TexelAt(map, 4, 0.5f, 0.5f);
    EXPECT_EQ(seat[0], rays.At({4, 0.47f, 5}, {0, 1, 0}, scratch).rgba[0]);
    EXPECT_GT(seat[0], 30);
    EXPECT_LT(TexelAt(map, 5, 0.5f, 0.5f)[0], seat[0] / 4);
    // Its first corner, drawn in by the lift.
    const uint8_t* pierced = TexelAt(map, 6, 0.5f, 0.5f);
    EXPECT_GT(pierced[0], 0);
    EXPECT_NEAR(pierced[0], rays.At({1.82f, 0.47f, 1.82f}, {0, 1, 0}, scratch).rgba[0], 1);
    EXPECT_EQ(map.lamp[size_t(map.rects[6].y) * size_t(map.width) + size_t(map.rects[6].x)], 0);
}

TEST(Lightmap, TheCacheGivesBackTheBakeAndRefusesWhatNoBakeOfThisLayoutMakes) {
    testing_support::TempFolder folder;
    const Room room;
    Lightmap baked = app::LayOutLightmap(room.faces);
    app::BakeLightmap(room.scene, room.faces, baked, 2);
    const app::LightmapCache cache(folder.path());
    const uint64_t key = app::LightmapKey(room.scene, room.faces);
    std::string why, error;
    Lightmap read = app::LayOutLightmap(room.faces);
    EXPECT_FALSE(cache.Read(key, 1, read, why));
    EXPECT_EQ(why, engine::CacheFile::kAbsent);
    ASSERT_TRUE(cache.Write(key, baked, error)) << error;
    ASSERT_TRUE(cache.Read(key, 1, read, why)) << why;
    EXPECT_EQ(read.light, baked.light);
    EXPECT_EQ(read.lamp, baked.lamp);

    // Another face is another key.
    std::vector<LightmapFace> moved = room.faces;
    moved[1].corner.x += 0.5f;
    EXPECT_NE(app::LightmapKey(room.scene, moved), key);

    struct Case {
        const char* what;
        void (*spoil)(Lightmap&);
    };
    const Case cases[] = {
        {"a wider atlas", [](Lightmap& m) { m.width += 4; }},
        {"a negative height", [](Lightmap& m) { m.height = -m.height; }},
        {"a height that wraps the texel count", [](Lightmap& m) { m.height = 1 << 30; }},
        {"another texel", [](Lightmap& m) { m.texel *= 2; }},
        {"fewer texels than the shape holds", [](Lightmap& m) { m.lamp.pop_back(); }},
        {"a lamp the school does not have", [](Lightmap& m) { m.lamp[3] = 1; }},
    };
    for (const Case& c : cases) {
        Lightmap spoilt = baked;
        c.spoil(spoilt);
        ASSERT_TRUE(cache.Write(key, spoilt, error)) << error;
        Lightmap into = app::LayOutLightmap(room.faces);
        EXPECT_FALSE(cache.Read(key, 1, into, why)) << c.what;
        EXPECT_EQ(why, engine::CacheFile::kDamaged) << c.what;
        EXPECT_TRUE(into.light.empty()) << c.what;
    }
    // A flipped byte is a miss too.
    ASSERT_TRUE(cache.Write(key, baked, error)) << error;
    {
        std::fstream f(cache.path(), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(-3, std::ios::end);
        f.put('\x5a');
    }
    EXPECT_FALSE(cache.Read(key, 1, read, why));
}

}  // namespace
