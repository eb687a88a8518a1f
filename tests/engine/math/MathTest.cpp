/*
 * Fixes the tolerances and conventions of the vector, quaternion and colour types: what counts as
 * equal, which way angles turn and what input is refused.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

using namespace engine;

TEST(Vector3, EqualityIsApproximateAndShortVectorsNormaliseToZero) {
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.001f));
    // A length of 5e-6 counts as no direction, while 2e-5 is enough to give a unit vector.
    EXPECT_EQ(Vector3(0, 0, 5e-6f).Normalized(), Vector3::zero());
    EXPECT_EQ(Vector3(0, 0, 2e-5f).Normalized(), Vector3::forward());
}

TEST(Quaternion, EulerConventionYawTurnsForwardToRightAndPitchLooksDown) {
    EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    Vector3 down = Quaternion::Euler(90, 0, 0) * Vector3::forward();
    EXPECT_NEAR(down.y, -1.f, 1e-5f);
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 45, 5}, {30, 200, 0}};
    for (Vector3 e : cases) {
        Vector3 back = Quaternion::Euler(e).EulerAngles();
        // Several angle triples can describe one rotation, so the rotations are compared; only yaw
        // must come back as given, 270 and not -90.
        EXPECT_TRUE(Quaternion::Euler(back) == Quaternion::Euler(e)) << e.x << " " << e.y << " " << e.z;
        EXPECT_NEAR(back.y, e.y, 1e-2f);
    }
}

TEST(Quaternion, LookRotationPointsForwardAlongTheGivenDirection) {
    Vector3 dir = Vector3(1, 0, 1).Normalized();
    Quaternion q = Quaternion::LookRotation(dir);
    EXPECT_EQ(q * Vector3::forward(), dir);
    EXPECT_NEAR((q * Vector3::up()).y, 1.f, 1e-5f);
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()) == Quaternion::identity());
}

TEST(Color, ParsesHexWithAndWithoutAlphaAndRefusesJunk) {
    EXPECT_EQ(Color::FromHex("#FF0000"), Color(1, 0, 0, 1));
    // 0x80 is 128, so alpha is 128/255, just over one half.
    EXPECT_NEAR(Color::FromHex("#00000080")->a, 128 / 255.f, 1e-6f);
    EXPECT_FALSE(Color::FromHex("#12345").has_value());
    EXPECT_FALSE(Color::FromHex("#GG0000").has_value());
    EXPECT_TRUE(Color::FromName("Red").has_value());
}
