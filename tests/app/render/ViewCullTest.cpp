#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "app/render/ViewCull.h"

namespace {

using app::ViewCull;

// The camera as the world renderer sets it up: at the origin, looking along
// +Z of the left-handed world, a 60 degree view up and down on a 16:9 screen
// (10 units ahead it is 20.5 wide and 11.5 high), from 0.1 to 60 units.
glm::mat4 ViewProj() {
    const glm::mat4 view = glm::scale(glm::mat4(1), glm::vec3(1, 1, -1));
    return glm::perspective(glm::radians(60.f), 16.f / 9.f, 0.1f, 60.f) * view;
}

TEST(ViewCullTest, BoxesWhollyOffScreenAreOutsideAndAnyOnItAreNot) {
    struct Case {
        const char* what;
        glm::vec3 centre, half;
        bool outside;
    };
    const Case cases[] = {
        {"ahead", {0, 0, 10}, {1, 1, 1}, false},
        {"behind", {0, 0, -10}, {1, 1, 1}, true},
        {"far off to the right", {40, 0, 10}, {1, 1, 1}, true},
        {"far off to the left", {-40, 0, 10}, {1, 1, 1}, true},
        {"above the view", {0, 30, 10}, {1, 1, 1}, true},
        {"past the far clip", {0, 0, 80}, {1, 1, 1}, true},
        {"across the left edge", {-10.5f, 0, 10}, {1, 1, 1}, false},
        {"around the camera", {0, 0, 0}, {3, 3, 3}, false},
        {"a floor under the camera reaching ahead", {0, -1.5f, 8}, {4, 0.05f, 8}, false},
    };
    const ViewCull view(ViewProj());
    for (const Case& c : cases)
        EXPECT_EQ(view.Outside(c.centre - c.half, c.centre + c.half), c.outside) << c.what;
}

TEST(ViewCullTest, AFaceShowsOnlyToAnEyeOnItsFrontSide) {
    const glm::vec3 eye(0, 0, 0);
    // A wall at z = 10 turned to the camera, and the same wall turned away.
    EXPECT_TRUE(ViewCull::FacesEye({0, 0, -1}, -10, eye));
    EXPECT_FALSE(ViewCull::FacesEye({0, 0, 1}, 10, eye));
    // Several walls turned the same way: the nearest plane decides.
    EXPECT_TRUE(ViewCull::FacesEye({1, 0, 0}, -5, eye));
    // An eye in the plane itself keeps the face.
    EXPECT_TRUE(ViewCull::FacesEye({0, 1, 0}, 0, eye));
}

}  // namespace
