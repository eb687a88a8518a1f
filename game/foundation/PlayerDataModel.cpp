#include "game/foundation/PlayerDataModel.h"

#include <limits>
#include <memory>

namespace game {

namespace {

using engine::NrbfArray;
using engine::NrbfClass;
using engine::NrbfClassInfo;
using engine::NrbfGraph;
using engine::NrbfPrimitive;
using engine::NrbfPrimitiveType;
using engine::NrbfType;
using engine::NrbfValue;

// The library our own types are recorded in, and the platform's core library.
const std::string kGameLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

const std::string kModelClass = "Assets.Scripts.Core.DataStorages.PlayerDataModel";
const std::string kItemIdentityClass = "Assets.Scripts.Core.Items.ItemIdentity";
const std::string kKeyArgument = "[" + kItemIdentityClass + ", " + kGameLibrary + "]";
const std::string kValueArgument = "[System.Int32, " + kCoreLibrary + "]";
const std::string kDictionaryClass =
    "System.Collections.Generic.Dictionary`2[" + kKeyArgument + "," + kValueArgument + "]";
const std::string kComparerClass = "System.Collections.Generic.EnumEqualityComparer`1[" + kKeyArgument + "]";
const std::string kPairClass =
    "System.Collections.Generic.KeyValuePair`2[" + kKeyArgument + "," + kValueArgument + "]";

std::shared_ptr<const NrbfClassInfo> Info(std::string name, std::string library,
                                          std::vector<engine::NrbfMemberInfo> members) {
    return std::make_shared<const NrbfClassInfo>(
        NrbfClassInfo{std::move(name), std::move(library), std::move(members)});
}

const NrbfType kInt32 = NrbfType::Primitive(NrbfPrimitiveType::Int32);

// Built once: every wallet written shares the same metadata.
const auto kModelInfo = Info(kModelClass, kGameLibrary,
                             {{"coin", kInt32}, {"itemList", NrbfType::SystemClass(kDictionaryClass)}});
const auto kEmptyDictionaryInfo =
    Info(kDictionaryClass, "",
         {{"Version", kInt32}, {"Comparer", NrbfType::SystemClass(kComparerClass)}, {"HashSize", kInt32}});
const auto kDictionaryInfo = Info(kDictionaryClass, "",
                                  {{"Version", kInt32},
                                   {"Comparer", NrbfType::SystemClass(kComparerClass)},
                                   {"HashSize", kInt32},
                                   {"KeyValuePairs", NrbfType::SystemClass(kPairClass + "[]")}});
const auto kComparerInfo = Info(kComparerClass, "", {});
const auto kPairInfo =
    Info(kPairClass, "", {{"key", NrbfType::Class(kItemIdentityClass, kGameLibrary)}, {"value", kInt32}});
const auto kKeyInfo = Info(kItemIdentityClass, kGameLibrary, {{"value__", kInt32}});

bool IsPrime(std::int64_t n) {
    if (n < 2 || n % 2 == 0) return n == 2;
    for (std::int64_t d = 3; d * d <= n; d += 2) {
        if (n % d == 0) return false;
    }
    return true;
}

// The bucket count the platform's dictionary has after `count` additions to
// an empty one: none while empty, 3 at the first entry, then a prime past
// twice the old size whenever it fills up. That gives the platform's own 3, 7,
// 17 and 37 for every size a wallet can reach (ten kinds at most); past that,
// where the platform reads its sizes from a table, ours are close but not the
// same, which does not matter: readers take the entries, not the bucket count.
std::int32_t HashSizeFor(std::size_t count) {
    if (count == 0) return 0;
    std::int64_t size = 3;
    while (static_cast<std::size_t>(size) < count) {
        std::int64_t next = 2 * size + 1;
        while (!IsPrime(next)) next += 2;
        size = next;
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(size, std::numeric_limits<std::int32_t>::max()));
}

NrbfValue Int32(std::int32_t v) {
    return NrbfValue::Of(NrbfPrimitive::Int32(v));
}

bool ReadInt32(const NrbfClass& object, const char* member, std::int32_t& out, std::string& error) {
    const NrbfValue* value = object.Member(member);
    if (!value || value->kind != NrbfValue::Kind::Primitive ||
        value->primitive.type != NrbfPrimitiveType::Int32) {
        error = object.info->name + " has no Int32 \"" + member + "\"";
        return false;
    }
    out = value->primitive.AsInt32();
    return true;
}

const NrbfClass* ClassNamed(const NrbfGraph& graph, const NrbfValue* value, const std::string& name) {
    if (!value) return nullptr;
    const NrbfClass* object = graph.Get<NrbfClass>(*value);
    return object && object->info->name == name ? object : nullptr;
}

bool ReadEntries(const NrbfGraph& graph, const NrbfClass& dictionary,
                 std::map<ItemIdentity, std::int32_t>& out, std::string& error) {
    std::int32_t hashSize = 0;
    if (!ReadInt32(dictionary, "HashSize", hashSize, error)) return false;
    if (hashSize == 0) return true;  // never held an entry: the pairs are not written at all
    const NrbfValue* pairsValue = dictionary.Member("KeyValuePairs");
    const NrbfArray* pairs = pairsValue ? graph.Get<NrbfArray>(*pairsValue) : nullptr;
    if (!pairs) {
        error = "the item list has no array of pairs";
        return false;
    }
    for (const NrbfValue& element : pairs->elements) {
        const NrbfClass* pair = ClassNamed(graph, &element, kPairClass);
        const NrbfClass* key = pair ? ClassNamed(graph, pair->Member("key"), kItemIdentityClass) : nullptr;
        std::int32_t kind = 0, count = 0;
        if (!pair || !key) {
            error = "an item list entry is not an item kind and a count";
            return false;
        }
        if (!ReadInt32(*key, "value__", kind, error) || !ReadInt32(*pair, "value", count, error))
            return false;
        if (!out.emplace(static_cast<ItemIdentity>(kind), count).second) {
            error = "item kind " + std::to_string(kind) + " is listed twice";
            return false;
        }
    }
    return true;
}

}  // namespace

NrbfGraph PlayerDataModel::ToGraph() const {
    NrbfGraph graph;
    graph.root = graph.Add(NrbfClass{kModelInfo, {}, false});
    std::size_t dictionary =
        graph.Add(NrbfClass{itemList.empty() ? kEmptyDictionaryInfo : kDictionaryInfo, {}, false});
    std::size_t comparer = graph.Add(NrbfClass{kComparerInfo, {}, false});
    std::get<NrbfClass>(graph.objects[graph.root]).values = {Int32(coin), NrbfValue::Ref(dictionary)};

    // Version is the dictionary's change counter; a dictionary filled entry by
    // entry reports one change per entry.
    auto count = static_cast<std::int32_t>(itemList.size());
    std::vector<NrbfValue> members = {Int32(count), NrbfValue::Ref(comparer),
                                      Int32(HashSizeFor(itemList.size()))};
    if (!itemList.empty()) {
        NrbfArray pairs{NrbfType::SystemClass(kPairClass), {}};
        for (const auto& [kind, amount] : itemList) {
            std::size_t key = graph.Add(NrbfClass{kKeyInfo, {Int32(static_cast<std::int32_t>(kind))}, true});
            std::size_t pair = graph.Add(NrbfClass{kPairInfo, {NrbfValue::Ref(key), Int32(amount)}, true});
            pairs.elements.push_back(NrbfValue::Ref(pair));
        }
        members.push_back(NrbfValue::Ref(graph.Add(std::move(pairs))));
    }
    std::get<NrbfClass>(graph.objects[dictionary]).values = std::move(members);
    return graph;
}

bool PlayerDataModel::FromGraph(const NrbfGraph& graph, PlayerDataModel& out, std::string& error) {
    const NrbfClass* root = graph.Root();
    if (!root || root->info->name != kModelClass) {
        error = "the file holds " + (root ? root->info->name : std::string("no class")) + ", not a wallet";
        return false;
    }
    // The right class name from another program: say whose it is, not that
    // the class is wrong.
    if (root->info->library != kGameLibrary) {
        error = "the file holds a " + kModelClass + " written by another library (" +
                (root->info->library.empty() ? std::string("none named") : root->info->library) +
                "), not by this game";
        return false;
    }
    PlayerDataModel model;
    if (!ReadInt32(*root, "coin", model.coin, error)) return false;
    const NrbfValue* list = root->Member("itemList");
    if (!list) {
        error = "the wallet has no item list";
        return false;
    }
    // A wallet written with no list at all still has its coins; it simply holds no items.
    if (list->kind != NrbfValue::Kind::Null) {
        const NrbfClass* dictionary = ClassNamed(graph, list, kDictionaryClass);
        if (!dictionary) {
            error = "the item list is not a dictionary of item kinds to counts";
            return false;
        }
        if (!ReadEntries(graph, *dictionary, model.itemList, error)) return false;
    }
    out = std::move(model);
    return true;
}

}  // namespace game
