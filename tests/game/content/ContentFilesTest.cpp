/*
 * Tests the readers of the tuning file and the item catalogue, both on the shipped files and on
 * small JSON texts written in place. Accepted input is checked by the values and item classes that
 * come out. Refused input sits in tables that pair a text with its exact message, so a change of
 * wording in a reader must be matched here. Entry and Catalogue supply a catalogue that is valid
 * except for its last entry, which is why most of the catalogue messages speak of items[7].
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/content/ItemCatalogueFile.h"
#include "game/content/TuningFile.h"
#include "game/items/AnyItem.h"
#include "game/player/Alarm.h"
#include "game/player/Food.h"
#include "game/player/Scissors.h"

using namespace game;

namespace {

// The folder comes from the SH_CONTENT_DIR macro, so the first test reads real content and fails
// when an edit there breaks a rule.
const std::filesystem::path kContent = SH_CONTENT_DIR;

// Kind and class are put in quotes here, but price and extra go in as raw JSON. A price of "cheap"
// must bring its own quotes to become a string, and extra must start with a comma.
std::string Entry(std::string_view kind, std::string_view cls, std::string_view price = "5",
                  std::string_view extra = "") {
    return std::string(R"({"kind": ")") + std::string(kind) + R"(", "class": ")" + std::string(cls) +
           R"(", "name": "n", "description": "d", "shortDescription": "s", "icon": "i", "model": "coin",)" +
           R"( "sound": "c", "price": )" + std::string(price) + std::string(extra) + "}";
}

// A whole catalogue, with `replaced` standing in for the entry of the last kind.
std::string Catalogue(const std::string& replaced = Entry("Spray", "AnyItem")) {
    // Seven entries, each followed by a comma, fill places 0 to 6, so `replaced` lands at index 7
    // and needs no comma of its own.
    std::string text = R"({"items": [)";
    for (const char* kind : {"Coin", "Soda", "CassetteTape", "Key"}) text += Entry(kind, "AnyItem") + ",";
    text += Entry("Scissors", "Scissors") + "," + Entry("AlarmClock", "Alarm") + "," + Entry("Food", "Food") +
            ",";
    return text + replaced + "]}";
}

}  // namespace

TEST(ContentFiles, TheShippedTuningAndCatalogueLoad) {
    auto tuning = TuningFile::Load(kContent / TuningFile::kFileName);
    ASSERT_TRUE(tuning.ok()) << tuning.error().message;
    // These two numbers are those of the shipped file; retuning it means changing them here too.
    EXPECT_EQ(tuning.value().MaxDetentionTime, 99);
    EXPECT_FLOAT_EQ(tuning.value().SqrPlaytimeCollisionDistance, 15.5f);

    auto catalogue = ItemCatalogueFile::Load(kContent / ItemCatalogueFile::kFileName);
    ASSERT_TRUE(catalogue.ok()) << catalogue.error().message;
    const ItemDefine& items = *catalogue.value();
    // The count together with the loop below shows that each known kind has its entry and that
    // there is no spare one.
    EXPECT_EQ(items.itemDefines.Count(), 8);
    for (const auto& kind : kItemKindNames) {
        const Item* item = items.GetItem(kind.id);
        ASSERT_NE(item, nullptr) << kind.name;
        EXPECT_FALSE(item->itemName.empty());
        // The model is only a name in the JSON; a set build function shows that it was matched to
        // something the game can build.
        EXPECT_NE(item->model.build, nullptr);
    }
    // The class named in the JSON decides which C++ type is created, and the casts prove it: three
    // kinds have a type of their own, the other five are AnyItem.
    EXPECT_NE(dynamic_cast<const Scissors*>(items.GetItem(ItemIdentity::Scissors)), nullptr);
    EXPECT_NE(dynamic_cast<const Alarm*>(items.GetItem(ItemIdentity::AlarmClock)), nullptr);
    EXPECT_NE(dynamic_cast<const Food*>(items.GetItem(ItemIdentity::Food)), nullptr);
    for (ItemIdentity usedOnTargets : {ItemIdentity::Coin, ItemIdentity::Soda, ItemIdentity::CassetteTape,
                                       ItemIdentity::Key, ItemIdentity::Spray})
        EXPECT_NE(dynamic_cast<const AnyItem*>(items.GetItem(usedOnTargets)), nullptr);
}

TEST(ContentFiles, TuningLeftOutKeepsItsDefaultAndBadValuesAreRefusedByName) {
    auto partial = TuningFile::Parse(R"({"RunSpeed": 12, "PlaytimeTimes": 3})");
    ASSERT_TRUE(partial.ok()) << partial.error().message;
    EXPECT_EQ(partial.value().RunSpeed, 12);
    EXPECT_EQ(partial.value().PlaytimeTimes, 3);
    // MoveSpeed is not in the text, so 5 is its default. The RunSpeed of 12 passes because it is
    // not below that.
    EXPECT_EQ(partial.value().MoveSpeed, 5);

    const std::pair<const char*, const char*> refused[] = {
        {R"({"RunSpeed": "fast"})", "tuning.json: RunSpeed: expected a number"},
        {R"({"PlaytimeTimes": 2.5})", "tuning.json: PlaytimeTimes: expected a whole number"},
        {R"({"MaxDetentionTime": -1})", "tuning.json: MaxDetentionTime: must be from 0 to 3600"},
        {R"({"RunSped": 3})", "tuning.json: RunSped: unknown field"},
        // Values a run cannot be played with, and pairs out of order.
        {R"({"MoveSpeed": 1e30})", "tuning.json: MoveSpeed: must be more than 0 and at most 50"},
        {R"({"MaxStamina": 0})", "tuning.json: MaxStamina: must be more than 0 and at most 10000"},
        {R"({"PlaytimeTimes": 0})", "tuning.json: PlaytimeTimes: must be from 1 to 100"},
        {R"({"RunSpeed": 3})", "tuning.json: RunSpeed: must not be below MoveSpeed"},
        {R"({"MaxDetentionTime": 10})", "tuning.json: MaxDetentionTime: must not be below BaseDetentionTime"},
        // What the JSON parser alone would take or word as its own.
        {"{\n  \"MoveSpeed\": 1e400\n}",
         "tuning.json: line 2, column 20: MoveSpeed: the number is out of range"},
        {R"({"MoveSpeed": 4, "MoveSpeed": 6})",
         "tuning.json: MoveSpeed: the key appears twice in one object"},
    };
    for (auto [text, message] : refused) {
        auto result = TuningFile::Parse(text);
        ASSERT_FALSE(result.ok()) << text;
        // The whole message is compared, including the file name in front, although Parse was
        // given only text.
        EXPECT_EQ(result.error().message, message);
    }
}

TEST(ContentFiles, ABadCatalogueIsRefusedWithOneMessageNamingTheField) {
    // The untouched catalogue must pass first; otherwise the refusals below could come from the
    // helpers and not from the changed entry.
    ASSERT_TRUE(ItemCatalogueFile::Parse(Catalogue()).ok());
    // Some texts break two rules, and the message pins which is reported. A second Coin in place
    // of Spray is refused as a repeat, not as a missing Spray; an entry with only kind and class
    // is refused for its name, the first field it lacks. An empty list names Coin, the first kind
    // without an entry.
    const std::pair<std::string, std::string> refused[] = {
        {Catalogue(Entry("Spray", "AnyItem", "5", R"(, "colour": "red")")),
         "items.json: items[7].colour: unknown field"},
        {Catalogue(R"({"kind": "Spray", "class": "AnyItem"})"),
         "items.json: items[7].name: required field is missing"},
        {Catalogue(Entry("Spray", "AnyItem", R"("cheap")")),
         "items.json: items[7].price: expected a whole number"},
        {Catalogue(Entry("Spray", "AnyItem", "-5")), "items.json: items[7].price: must not be negative"},
        {Catalogue(Entry("Spray", "Magic")),
         "items.json: items[7].class: expected one of AnyItem, Alarm, Food, Scissors"},
        {Catalogue(Entry("Coin", "AnyItem")), "items.json: items[7].kind: each kind is listed once"},
        {Catalogue(R"({"kind": "Spray", "class": "AnyItem", "name": "n", "description": "d", )"
                   R"("shortDescription": "s", "icon": "i", "model": "rocket", "sound": "c", "price": 5})"),
         "items.json: items[7].model: \"rocket\" is not a model of an item the game can build"},
        {R"({"items": []})", "items.json: items: every kind needs an entry; Coin has none"},
        {R"({"items": {}})", "items.json: items: expected an array"},
    };
    for (const auto& [text, message] : refused) {
        auto result = ItemCatalogueFile::Parse(text);
        ASSERT_FALSE(result.ok()) << text;
        EXPECT_EQ(result.error().message, message);
    }
}
