/*
 * Checks how SpaceWaypoints fills a line of corners with points no further apart than the spacing,
 * stretching no gap and dropping no corner.
 */
#include <gtest/gtest.h>

#include "engine/nav/NavPath.h"

using namespace engine;

TEST(SpaceWaypoints, SplitsEachLegEvenlyAndKeepsTheCorners) {
    // The corner at x = 3 is given twice: a leg of no length must not add a second copy of the
    // point.
    const Vector3 corners[] = {{0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 4}};
    struct Case {
        float spacing;
        std::vector<Vector3> expected;
    } cases[] = {
        {1.0f, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 0, 1}, {3, 0, 2}, {3, 0, 3}, {3, 0, 4}}},
        {2.0f, {{0, 0, 0}, {1.5f, 0, 0}, {3, 0, 0}, {3, 0, 2}, {3, 0, 4}}},
        {5.0f, {{0, 0, 0}, {3, 0, 0}, {3, 0, 4}}},
        {0.9f,
         {{0, 0, 0},
          {0.75f, 0, 0},
          {1.5f, 0, 0},
          {2.25f, 0, 0},
          {3, 0, 0},
          {3, 0, 0.8f},
          {3, 0, 1.6f},
          {3, 0, 2.4f},
          {3, 0, 3.2f},
          {3, 0, 4}}},
    };
    // Each leg is cut into the fewest equal parts that fit the spacing. At 0.9 the leg of 3 needs
    // 4 parts of 0.75 and the leg of 4 needs 5 parts of 0.8.
    for (const Case& c : cases) {
        const auto points = SpaceWaypoints(corners, c.spacing);
        ASSERT_EQ(points.size(), c.expected.size()) << "spacing " << c.spacing;
        for (size_t i = 0; i < points.size(); ++i)
            EXPECT_TRUE(Vector3::Distance(points[i], c.expected[i]) < 1e-5f)
                << "spacing " << c.spacing << " point " << i;
    }
    EXPECT_TRUE(SpaceWaypoints({}, 1.0f).empty());
    const Vector3 single[] = {{1, 2, 3}};
    EXPECT_EQ(SpaceWaypoints(single, 1.0f).size(), 1u);
}
