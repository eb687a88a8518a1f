/*
 * Checks the stateless helpers of Commons for text, layer masks and child destruction, together
 * with the route probe that the internet check depends on. The tree test uses an engine because
 * destruction completes only when a frame ends.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/services/ReachabilityProbe.h"
#include "game/foundation/Commons.h"
#include "tests/support/TestEngine.h"

using namespace game;

TEST(CommonsHelpers, ToObviousSignNumberSignsOnlyPositives) {
    EXPECT_EQ(Commons::ToObviousSignNumber(5), "+5");
    EXPECT_EQ(Commons::ToObviousSignNumber(0), "0");
    EXPECT_EQ(Commons::ToObviousSignNumber(-3), "-3");
}

TEST(CommonsHelpers, EqualTestsTheLayerBitModulo32) {
    // Bit 31 is shifted as unsigned and then cast, because it is the sign bit of an int. The mask
    // is therefore negative, and the test for layer 31 has to cope with that.
    const int mask = (1 << 3) | (1 << 8) | static_cast<int>(1u << 31);
    EXPECT_TRUE(Commons::Equal(mask, 8));
    EXPECT_FALSE(Commons::Equal(mask, 4));
    EXPECT_TRUE(Commons::Equal(mask, 35)) << "35 is layer 3";
    EXPECT_TRUE(Commons::Equal(mask, 31));
    // -1 has every bit set, so any layer matches.
    EXPECT_TRUE(Commons::Equal(-1, 17));
}

TEST(CommonsHelpers, RemoveWhiteSpaceDropsUnicodeWhiteSpaceAndKeepsEverythingElse) {
    EXPECT_EQ(Commons::RemoveWhiteSpace("a b\tc\nd\r\ve\f"), "abcde");
    // no-break space, ideographic space, line separator, NEL, en quad, narrow no-break space
    EXPECT_EQ(Commons::RemoveWhiteSpace("x\u00A0y\u3000z\u2028\u0085w\u2000v\u202F"), "xyzwv");
    EXPECT_EQ(Commons::RemoveWhiteSpace("caf\u00E9 \u4E2D\u6587"), "caf\u00E9\u4E2D\u6587");
    EXPECT_EQ(Commons::RemoveWhiteSpace("\u200B"), "\u200B") << "zero width space is not white space";
    // The byte FF cannot occur in valid UTF-8. The expected text is split into two literals
    // because a hex escape would otherwise take the following b as another digit.
    EXPECT_EQ(Commons::RemoveWhiteSpace("a\xFF b"),
              "a\xFF"
              "b")
        << "a stray byte is kept as it is";
}

namespace {
class CommonsTreeTest : public testing_support::EngineTest {};
}  // namespace

TEST_F(CommonsTreeTest, DestroyAllChildRemovesEveryChildAtTheEndOfTheFrame) {
    engine::GameObject* parent = Make("parent");
    for (const char* name : {"a", "b", "c"}) Make(name, &parent->transform());
    // Placed under "b", to show that destroying a child takes its own subtree along.
    Make("grandchild", parent->transform().GetChild(1));
    Commons::DestroyAllChild(parent->transform());
    // Destruction is deferred, so code running later in the same frame still sees the three
    // children.
    EXPECT_EQ(parent->transform().childCount(), 3);
    Step(0.016f);
    EXPECT_EQ(parent->transform().childCount(), 0);
    EXPECT_EQ(eng().Find("grandchild"), nullptr);
    EXPECT_NE(eng().Find("parent"), nullptr);
}

TEST(ReachabilityProbe, FindsARouteToLoopbackAndFailsOnAnythingButANumericAddress) {
    engine::ReachabilityProbe loopback("127.0.0.1");
    EXPECT_TRUE(loopback.isDone());
    // A probe is finished as soon as it is built, and the sign of its time carries the result:
    // zero or more for a route, negative for a failure.
    EXPECT_GE(loopback.time(), 0.f);
    for (const char* bad : {"", "localhost", "300.1.2.3", "127.0.0.1.5"}) {
        engine::ReachabilityProbe probe(bad);
        EXPECT_TRUE(probe.isDone());
        EXPECT_LT(probe.time(), 0.f) << bad;
    }
}
