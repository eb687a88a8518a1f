#include <gtest/gtest.h>

#include <array>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "app/render/LightRays.h"

namespace {

// A box turned a third of a right angle about the vertical, so its corners
// are where it touches its world-aligned bounds, and a lamp.
struct TurnedBox {
    app::LightScene scene;
    glm::quat turn = glm::angleAxis(glm::radians(30.f), glm::vec3(0, 1, 0));
    glm::vec3 centre{3, 1, 3}, half{1, 1, 0.5f};
    TurnedBox() {
        scene.blockers.push_back({centre, half, turn});
        scene.lamps.push_back({{3, 1, -3}, {1, 1, 1}, 20});
    }
    glm::vec3 World(glm::vec3 local) const { return centre + turn * local; }
};

TEST(LightRays, ATurnedBoxHoldsPointsJustOffItsCornersAndStopsLightThatGrazesOne) {
    const TurnedBox box;
    const app::LightRays rays(box.scene);
    // Faces laid flush on the box sit a hair off it; at its corners that
    // hair reaches out past the box's world-aligned extent along two axes.
    struct HoldCase {
        float off;
        bool held;
    };
    for (const HoldCase c : {HoldCase{0.9e-3f, true}, HoldCase{1.5e-3f, false}}) {
        std::vector<glm::vec3> corners;
        for (float x : {-1.f, 1.f})
            for (float y : {-1.f, 1.f})
                for (float z : {-1.f, 1.f}) {
                    const glm::vec3 sign(x, y, z);
                    corners.push_back(box.World(sign * (box.half + c.off)));
                }
        EXPECT_EQ(rays.OneBoxHolds(corners), c.held) << "off by " << c.off;
        for (const glm::vec3& p : corners) EXPECT_EQ(rays.OneBoxHolds(std::array{p}), c.held);
    }
    // A lamp's line to a point, square to a corner's way out from the
    // middle: a touch short of the corner it runs through the box, a touch
    // past it no point of the box is as far out.
    for (float x : {-1.f, 1.f})
        for (float z : {-1.f, 1.f}) {
            const glm::vec3 corner(x * box.half.x, 0, z * box.half.z);
            const glm::vec3 along = glm::normalize(glm::vec3(-corner.z, 0, corner.x));
            for (const auto& [scale, lit] : {std::pair{0.98f, false}, std::pair{1.02f, true}}) {
                TurnedBox lamped;
                lamped.scene.lamps[0].position = box.World(corner * scale + along * 3.f);
                const app::LightRays lines(lamped.scene);
                app::LightRays::Scratch scratch = lines.NewScratch();
                const app::PointLight light =
                    lines.At(box.World(corner * scale - along * 3.f), glm::vec3(0), scratch);
                EXPECT_EQ(light.rgba[0] > 0, lit) << "corner " << x << "," << z << " at " << scale;
            }
        }
}

}  // namespace
