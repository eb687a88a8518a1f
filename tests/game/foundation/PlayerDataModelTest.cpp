// The wallet's object graph: round trips, the exact bytes of a known wallet,
// and graphs that are not wallets.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>

#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"
#include "game/foundation/PlayerDataModel.h"
#include "tests/engine/storage/NrbfTestSupport.h"

using namespace game;
using engine::NrbfGraph;

namespace {

std::vector<std::uint8_t> Encode(const PlayerDataModel& model) {
    return nrbftest::Encode(model.ToGraph());
}

bool Decode(const std::vector<std::uint8_t>& bytes, PlayerDataModel& out, std::string& error) {
    NrbfGraph graph;
    return engine::NrbfReader::Read(bytes, graph, error) && PlayerDataModel::FromGraph(graph, out, error);
}

const std::string kGameLib = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string kKey = "[Assets.Scripts.Core.Items.ItemIdentity, " + kGameLib + "]";
const std::string kValue =
    "[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]";
const std::string kPair = "System.Collections.Generic.KeyValuePair`2[" + kKey + "," + kValue + "]";
const std::string kDictionary = "System.Collections.Generic.Dictionary`2[" + kKey + "," + kValue + "]";
const std::string kComparer = "System.Collections.Generic.EnumEqualityComparer`1[" + kKey + "]";
const std::string kIdentity = "Assets.Scripts.Core.Items.ItemIdentity";

// One of each of the eight kinds, counted 1 to 8 in the order of their ids.
const std::map<ItemIdentity, std::int32_t> kEachKind = {
    {ItemIdentity::Coin, 1},         {ItemIdentity::Scissors, 2},   {ItemIdentity::Soda, 3},
    {ItemIdentity::CassetteTape, 4}, {ItemIdentity::AlarmClock, 5}, {ItemIdentity::Food, 6},
    {ItemIdentity::Key, 7},          {ItemIdentity::Spray, 8}};

}  // namespace

TEST(PlayerDataModel, WalletsSurviveARoundTrip) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    std::vector<PlayerDataModel> wallets = {
        {},
        {120, {{ItemIdentity::Key, 1}}},
        {-35, {}},
        {kMax, {{ItemIdentity::Soda, kMax}}},
        {kMin, {{ItemIdentity::Food, -3}}},
        {7, kEachKind},
    };
    for (const PlayerDataModel& wallet : wallets) {
        PlayerDataModel back{999, {{ItemIdentity::Spray, 999}}};
        std::string error;
        EXPECT_TRUE(Decode(Encode(wallet), back, error)) << error;
        EXPECT_EQ(back, wallet) << "coin " << wallet.coin << ", " << wallet.itemList.size() << " kinds";
    }
}

TEST(PlayerDataModel, KnownWalletHasThePublishedLayout) {
    PlayerDataModel wallet{250, {{ItemIdentity::Spray, 2}, {ItemIdentity::Soda, 1}}};
    nrbftest::Bytes b;
    // SerializationHeaderRecord (0): root object id 1, header id -1, format version 1.0.
    b.Header(1);
    // BinaryLibrary (12): library id 2 is the game's own code.
    b.Byte(12).Int32(2).String(kGameLib);
    // ClassWithMembersAndTypes (5), the root: object id 1, class name, 2 members.
    b.Byte(5).Int32(1).String("Assets.Scripts.Core.DataStorages.PlayerDataModel").Int32(2);
    b.String("coin").String("itemList");
    //   member types: Primitive (0), SystemClass (3); then their details:
    //   Int32 (8), and the dictionary's full type name; then the class's library id 2.
    b.Byte(0).Byte(3).Byte(8).String(kDictionary).Int32(2);
    //   coin: the raw Int32 250; itemList: MemberReference (9) to object 3.
    b.Int32(250).Byte(9).Int32(3);
    // SystemClassWithMembersAndTypes (4), the dictionary: object id 3, 4 members.
    b.Byte(4).Int32(3).String(kDictionary).Int32(4);
    b.String("Version").String("Comparer").String("HashSize").String("KeyValuePairs");
    //   Primitive, SystemClass, Primitive, SystemClass; Int32, comparer type, Int32, pair array type.
    b.Byte(0).Byte(3).Byte(0).Byte(3);
    b.Byte(8).String(kComparer).Byte(8).String(kPair + "[]");
    //   Version 2 (two additions), Comparer -> object 4, HashSize 3 buckets, KeyValuePairs -> object 5.
    b.Int32(2).Byte(9).Int32(4).Int32(3).Byte(9).Int32(5);
    // SystemClassWithMembersAndTypes (4), the comparer: object id 4, no members.
    b.Byte(4).Int32(4).String(kComparer).Int32(0);
    // BinaryArray (7), the pairs: object id 5, single (0), rank 1, length 2,
    // element type SystemClass (3) and its name.
    b.Byte(7).Int32(5).Byte(0).Int32(1).Int32(2).Byte(3).String(kPair);
    //   Element 0, in place: SystemClassWithMembersAndTypes (4), value-type id -6, members key and value,
    //   types Class (4) and Primitive (0): ItemIdentity of library 2, and Int32.
    b.Byte(4).Int32(-6).String(kPair).Int32(2).String("key").String("value");
    b.Byte(4).Byte(0).String(kIdentity).Int32(2).Byte(8);
    //     key, in place: ClassWithMembersAndTypes (5), id -7, the enum with its one
    //     member value__ (Int32) of library 2, = Soda 4.
    b.Byte(5).Int32(-7).String(kIdentity).Int32(1).String("value__").Byte(0).Byte(8).Int32(2);
    b.Int32(4);
    //     value: 1.
    b.Int32(1);
    //   Element 1: ClassWithId (1), id -8, metadata of object -6;
    //   key ClassWithId id -9 of -7 = Spray 128; value 2.
    b.Byte(1).Int32(-8).Int32(-6);
    b.Byte(1).Int32(-9).Int32(-7).Int32(128);
    b.Int32(2);
    // MessageEnd (11).
    b.End();
    EXPECT_EQ(Encode(wallet), b.data);
}

TEST(PlayerDataModel, EmptyWalletWritesNoPairs) {
    // A dictionary that never held an entry has HashSize 0 and no KeyValuePairs member at all.
    NrbfGraph graph;
    std::string error;
    ASSERT_TRUE(engine::NrbfReader::Read(Encode({}), graph, error)) << error;
    const auto* dictionary = graph.Get<engine::NrbfClass>(*graph.Root()->Member("itemList"));
    ASSERT_NE(dictionary, nullptr);
    std::vector<std::string> names;
    for (const auto& member : dictionary->info->members) names.push_back(member.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Version", "Comparer", "HashSize"}));
    EXPECT_EQ(dictionary->Member("HashSize")->primitive.AsInt32(), 0);
}

TEST(PlayerDataModel, GraphsThatAreNotWalletsAreRefused) {
    auto withRoot = [](auto change) {
        NrbfGraph graph = PlayerDataModel{3, {{ItemIdentity::Key, 1}, {ItemIdentity::Food, 2}}}.ToGraph();
        change(graph);
        return graph;
    };
    auto renameClass = [](NrbfGraph& g, std::size_t index, std::string name) {
        auto& object = std::get<engine::NrbfClass>(g.objects[index]);
        auto info = std::make_shared<engine::NrbfClassInfo>(*object.info);
        info->name = std::move(name);
        object.info = info;
    };
    auto pairsOf = [](NrbfGraph& g) -> engine::NrbfArray& {
        auto pairs = std::find_if(g.objects.begin(), g.objects.end(),
                                  [](const auto& o) { return std::holds_alternative<engine::NrbfArray>(o); });
        return std::get<engine::NrbfArray>(*pairs);  // every wallet with kinds has its pair array
    };
    struct Case {
        const char* name;
        NrbfGraph graph;
        const char* refusal;
    };
    std::vector<Case> cases;
    cases.push_back({"another root class",
                     withRoot([&](NrbfGraph& g) { renameClass(g, g.root, "Other.Settings"); }),
                     "holds Other.Settings, not a wallet"});
    cases.push_back({"the wallet's class from another library", withRoot([](NrbfGraph& g) {
                         auto& object = std::get<engine::NrbfClass>(g.objects[g.root]);
                         auto info = std::make_shared<engine::NrbfClassInfo>(*object.info);
                         info->library = "OtherGame, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
                         object.info = info;
                     }),
                     "written by another library (OtherGame, Version=1.0.0.0"});
    cases.push_back({"a string root",
                     withRoot([](NrbfGraph& g) { g.root = g.Add(engine::NrbfString{"hello"}); }),
                     "not a wallet"});
    cases.push_back({"another dictionary",
                     withRoot([&](NrbfGraph& g) { renameClass(g, 1, "System.Collections.Hashtable"); }),
                     "not a dictionary of item kinds"});
    cases.push_back({"coins as a string", withRoot([](NrbfGraph& g) {
                         std::size_t text = g.Add(engine::NrbfString{"5"});
                         auto& root = std::get<engine::NrbfClass>(g.objects[g.root]);
                         auto info = std::make_shared<engine::NrbfClassInfo>(*root.info);
                         info->members[0].type = engine::NrbfType::Of(engine::NrbfBinaryType::String);
                         root.info = info;
                         root.values[0] = engine::NrbfValue::Ref(text);
                     }),
                     "no Int32 \"coin\""});
    cases.push_back({"a kind listed twice", withRoot([&](NrbfGraph& g) {
                         auto& pairs = pairsOf(g);
                         pairs.elements[1] = pairs.elements[0];
                     }),
                     "listed twice"});
    cases.push_back({"a null entry",
                     withRoot([&](NrbfGraph& g) { pairsOf(g).elements[0] = engine::NrbfValue::Null(); }),
                     "not an item kind and a count"});
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes;
        std::string error;
        ASSERT_TRUE(engine::NrbfWriter::Write(c.graph, bytes, error)) << c.name << ": " << error;
        PlayerDataModel out;
        EXPECT_FALSE(Decode(bytes, out, error)) << c.name;
        EXPECT_NE(error.find(c.refusal), std::string::npos) << c.name << ": got \"" << error << "\"";
    }
}

TEST(PlayerDataModel, NullItemListKeepsTheCoins) {
    NrbfGraph graph = PlayerDataModel{42, {}}.ToGraph();
    std::get<engine::NrbfClass>(graph.objects[graph.root]).values[1] = engine::NrbfValue::Null();
    PlayerDataModel out{0, {{ItemIdentity::Key, 1}}};
    std::string error;
    ASSERT_TRUE(PlayerDataModel::FromGraph(graph, out, error)) << error;
    EXPECT_EQ(out, (PlayerDataModel{42, {}}));
}

TEST(PlayerDataModel, FuzzSeedsMatchTheWriter) {
    nrbftest::ExpectSeedFile("wallet-empty.nrbf", Encode({}));
    nrbftest::ExpectSeedFile("wallet-one-kind.nrbf", Encode({120, {{ItemIdentity::Key, 1}}}));
    nrbftest::ExpectSeedFile("wallet-eight-kinds.nrbf", Encode({-7, kEachKind}));
}
