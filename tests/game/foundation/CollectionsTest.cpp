/*
 * Pins down the containers and maths helpers that game code builds on: how list-backed maps load
 * and store, how counting maps change, how a shuffle uses the random generator, and what the
 * geometry helpers return at their edges. The maps keep serialized lists beside the live entries,
 * and the tests show which of the two each operation touches. Only the shuffle test needs the
 * engine fixture.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Random.h"
#include "game/foundation/CommonCollection.h"
#include "game/foundation/CommonMath.h"
#include "game/foundation/FakeMap.h"
#include "game/foundation/ItemIdentity.h"
#include "game/foundation/SerializedDictionary.h"
#include "game/foundation/SerializedVector3.h"
#include "tests/support/TestEngine.h"

using namespace game;
using engine::Vector3;

namespace {
class CollectionsTest : public testing_support::EngineTest {};

// Whether `work` drew from the engine's generator, and how often from a range of n.
int DrawsOf(const std::function<void()>& work) {
    // The generator exposes no counter, so the draws are inferred. After the work, one wide draw
    // serves as a fingerprint of the generator's position; the loop then replays the seed with 0
    // to 3 draws until the next wide draw matches. The result is -1 when none of these fit.
    engine::Random::SeedForTests(42);
    work();
    const int after = engine::Random::Range(0, 1 << 30);
    for (int draws = 0; draws < 4; ++draws) {
        engine::Random::SeedForTests(42);
        for (int i = 0; i < draws; ++i) engine::Random::Range(0, 2);
        if (engine::Random::Range(0, 1 << 30) == after) return draws;
    }
    return -1;
}

struct Scores : SerializedDictionary<std::string, int> {};
}  // namespace

TEST(FakeMap, LoadKeepsTheLastOfARepeatedKeyAndWritesGoOnlyWhereTheySay) {
    FakeMap<std::string, int> map;
    map.data = {{"a", 1}, {"b", 2}, {"a", 3}};
    map.Load();
    EXPECT_EQ(map.Count(), 2);
    // Three pairs become two entries: the second "a" overwrites 1 with 3 but keeps the place of
    // the first.
    EXPECT_EQ(map["a"], 3);
    EXPECT_EQ(map.begin()->first, "a") << "first-listed order";

    map.Add("c", 4);
    EXPECT_FALSE(map.ContainsKey("c")) << "added to the list, seen at the next load";
    map["b"] = 9;
    EXPECT_EQ(map.data[1].Value, 2) << "writing the map leaves the list alone";
    // Loading again takes the list as the truth: "c" appears, and the 9 written to the live map is
    // replaced by the listed 2.
    map.Load();
    EXPECT_EQ(*map.TryGet("c"), 4);
    EXPECT_EQ(map["b"], 2);
    EXPECT_EQ(map.TryGet("z"), nullptr);
}

TEST(SerializedDictionary, LoadsPairsUpToTheShorterListAndStoresInItsOwnOrder) {
    Scores scores;
    scores.keyData = {"x", "y", "x", "z"};
    scores.valueData = {1, 2, 3};
    // The pairs are x=1, y=2, x=3. The fourth key has no value and is dropped, and the later x
    // wins, leaving two entries.
    scores.OnAfterDeserialize();
    EXPECT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores["x"], 3);
    EXPECT_FALSE(scores.contains("z"));

    scores.erase("x");
    scores["w"] = 7;
    // Storing replaces the old lists. With x erased, y comes first and the newly inserted w goes
    // last.
    scores.OnBeforeSerialize();
    EXPECT_EQ(scores.keyData, (std::vector<std::string>{"y", "w"}));
    EXPECT_EQ(scores.valueData, (std::vector<int>{2, 7}));
}

TEST(CommonCollection, CountingMapsAddReduceAndMerge) {
    std::map<ItemIdentity, int> counts;
    CommonCollection::AddOrInit(counts, ItemIdentity::Spray, 4);
    CommonCollection::AddOrInit(counts, ItemIdentity::Spray, 1);
    CommonCollection::AddOrInit(counts, ItemIdentity::Key, 2);
    EXPECT_EQ(counts[ItemIdentity::Spray], 5);

    EXPECT_FALSE(CommonCollection::ReduceOrRemove(counts, ItemIdentity::Soda, 1));
    EXPECT_TRUE(CommonCollection::ReduceOrRemove(counts, ItemIdentity::Spray, 1));
    EXPECT_EQ(counts[ItemIdentity::Spray], 4);
    // Two are held and three are taken: the key is removed instead of being left at -1, and the
    // call still succeeds. Only an absent key gives false, as with the soda above.
    EXPECT_TRUE(CommonCollection::ReduceOrRemove(counts, ItemIdentity::Key, 3))
        << "more than held still counts";
    EXPECT_FALSE(counts.count(ItemIdentity::Key));

    OrderedDictionary<ItemIdentity, int> stored;
    stored[ItemIdentity::Spray] = 1;
    stored[ItemIdentity::Coin] = 2;
    // Only the spray is left in counts, and it is in stored too, so the union has two keys. The
    // amounts play no part.
    EXPECT_EQ(CommonCollection::CountAllUniqueKeys(counts, stored), 2);
    EXPECT_EQ(CommonCollection::GetAllUniqueKey(counts, stored),
              (std::set<ItemIdentity>{ItemIdentity::Spray, ItemIdentity::Coin}));
    EXPECT_EQ(CommonCollection::GetOrDefault(stored, ItemIdentity::Coin, 0), 2);
    EXPECT_EQ(CommonCollection::GetOrDefault(stored, ItemIdentity::Key, -1), -1);
}

TEST_F(CollectionsTest, ShuffleDrawsOncePerSwapAndKeepsTheElements) {
    std::vector<int> empty, one{7}, two{1, 2};
    EXPECT_EQ(DrawsOf([&] { CommonCollection::Shuffle(empty); }), 0);
    EXPECT_EQ(DrawsOf([&] { CommonCollection::Shuffle(one); }), 0);
    // n elements take n - 1 swaps, hence no draw for zero or one element and a single draw for
    // two.
    EXPECT_EQ(DrawsOf([&] { CommonCollection::Shuffle(two); }), 1);

    std::vector<int> many{1, 2, 3, 4, 5, 6};
    CommonCollection::Shuffle(many);
    // The shuffled order is random, so the elements are sorted before comparing; this catches lost
    // or doubled ones.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(CommonMath, GeometryHelpers) {
    EXPECT_FLOAT_EQ(CommonMath::SquareDistance({1, 2, 3}, {4, 6, 3}), 25);
    EXPECT_FLOAT_EQ(CommonMath::SquareLength({1, 2, 2}), 9);
    EXPECT_FLOAT_EQ(CommonMath::FloatDistance(2, -3), 5);

    const Vector3 origin(0, 0, 0), along(2, 0, 0);
    // The point projects to a negative distance along the ray, and -1 marks that case, since a
    // real distance cannot be negative.
    EXPECT_FLOAT_EQ(CommonMath::DistanceFromPointToRay({-1, 1, 0}, origin, along), -1) << "behind the start";
    EXPECT_FLOAT_EQ(CommonMath::DistanceFromPointToRay({5, 0, 0}, origin, along), 0);
    // The direction has length 2, yet the answer is in world units: the point lies 4 above the x
    // axis.
    EXPECT_FLOAT_EQ(CommonMath::DistanceFromPointToRay({3, 4, 0}, engine::Ray(origin, along)), 4);

    EXPECT_NEAR(CommonMath::AngleBetweenRotatedVectorAndXZPlane({1, 1, 0}), 45, 1e-3);
    EXPECT_FLOAT_EQ(CommonMath::AngleBetweenRotatedVectorAndXZPlane({0, 0, 3}), 0);
    // A zero vector has no angle, so 0 is the agreed answer instead of a NaN from dividing by its
    // length.
    EXPECT_FLOAT_EQ(CommonMath::AngleBetweenRotatedVectorAndXZPlane({0, 0, 0}), 0);
    EXPECT_EQ(CommonMath::GetPointOnLine({0, 0, 0}, {2, 4, 0}, 1.5f), Vector3(3, 6, 0)) << "not clamped";

    // Negative numbers come back whole, so -35 stays -35. The largest int checks that the search
    // for the leading digit does not overflow.
    const std::pair<int, int> digits[] = {{4711, 4}, {7, 7}, {10, 1}, {-35, -35}, {2147483647, 2}};
    for (auto [number, first] : digits) EXPECT_EQ(CommonMath::GetFirstDigit(number), first) << number;

    const SerializedVector3 stored = Vector3(1, 2, 3);
    EXPECT_EQ(static_cast<Vector3>(stored), Vector3(1, 2, 3));
}
