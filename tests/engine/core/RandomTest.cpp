/*
 * Checks the bounds of the integer and float ranges and that one seed gives one sequence.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

using namespace engine;

TEST(Random, IntegerRangeIsHalfOpenAndFloatRangeIsClosed) {
    Random::SeedForTests(42);
    std::set<int> seen;
    // With 2000 draws over three values, a missing 0, 1 or 2 is practically ruled out, and the
    // fixed seed keeps the outcome repeatable.
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(0, 3));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 2000; ++i) {
        float f = Random::Range(1.f, 2.f);
        ASSERT_GE(f, 1.f);
        ASSERT_LE(f, 2.f);
    }
    EXPECT_EQ(Random::Range(3.f, 3.f), 3.f);
}

TEST(Random, SeedMakesSequencesRepeatable) {
    Random::SeedForTests(7);
    int a = Random::Range(0, 1000000);
    Random::SeedForTests(7);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}
