/*
 * Tests the level loader on a tiny level kept as JSON text. One test loads it unchanged and checks
 * that names have been turned into indexes, enums and flags. The main test walks a table in which
 * each case edits a fresh copy and expects one exact message, giving the path of the field and the
 * rule it broke. A last test covers a file that cannot be read and text that is not JSON. Because
 * the cases address the level by index, reordering its lists changes what they break.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "game/content/LevelLoader.h"

using namespace game;
using nlohmann::json;

namespace {

// The smallest level the loader accepts: one hallway with three nodes, a
// classroom and the office, and every character standing somewhere.
const char* const kTinyLevel = R"({
  "name": "tiny",
  "bounds": {"min": [0, -1, 0], "max": [40, 10, 30]},
  "playerStart": {"id": "start", "position": [5, 0, 5]},
  "walls": [{"center": [20, 4, 0.2], "size": [40, 8, 0.4]}],
  "floors": [{"center": [20, -0.1, 15], "size": [40, 0.2, 30]}],
  "ceilings": [{"center": [20, 4.6, 15], "size": [40, 0.2, 30]}],
  "furniture": [{"kind": "desk", "center": [30, 0.4, 25], "size": [1.2, 0.8, 0.8], "yaw": 30}],
  "rooms": [
    {"id": "hall", "name": "Hall", "kind": "hall", "center": [20, 2, 5], "size": [40, 4.5, 10]},
    {"id": "office", "name": "Office", "kind": "office", "center": [10, 2, 20], "size": [20, 4.5, 20]},
    {"id": "class", "name": "Class", "kind": "classroom", "center": [30, 2, 20], "size": [20, 4.5, 20]}
  ],
  "notTheHall": [{"center": [20, 2, 20], "size": [40, 5, 20]}],
  "doors": [
    {"id": "d_office", "room": "office", "kind": "locked", "position": [10, 0, 10], "facing": 0, "width": 2,
     "height": 2.6, "leaves": [{"hinge": [-1, 0, 0], "width": 2, "closed": [0, 0, 0], "open": [0, -90, 0]}],
     "hitbox": [2, 2.6, 0.3], "trigger": [2.4, 2.6, 3]},
    {"id": "d_class", "room": "class", "kind": "normal", "position": [30, 0, 10], "facing": 0, "width": 2,
     "height": 2.6, "leaves": [{"hinge": [1, 0, 0], "width": 1, "closed": [0, 0, 0], "open": [0, 90, 0]}],
     "hitbox": [2, 2.6, 0.3], "trigger": [2.4, 2.6, 3]}
  ],
  "patrol": {"nodes": [
    {"id": "a", "position": [5, 0, 5], "links": ["b"]},
    {"id": "b", "position": [20, 0, 5], "links": ["a", "c"]},
    {"id": "c", "position": [35, 0, 5], "links": ["b"]}
  ]},
  "itemPlaceholders": [{"id": "p1", "position": [25, 0, 25]}, {"id": "p2", "position": [26, 0, 25]}],
  "notebooks": [{"id": "nb1", "position": [30, 0.8, 24], "facing": 180}],
  "coins": [{"id": "coin1", "position": [15, 0, 5]}],
  "props": [{"id": "sign1", "kind": "wetFloorSign", "position": [12, 0, 6]}],
  "randomGroups": [{"count": 1, "objects": ["sign1", "nb1"]}],
  "lights": [{"id": "l1", "position": [20, 4.3, 5], "colour": "#C8D6E8", "range": 11, "intensity": 0.9}],
  "exits": [{"id": "exit", "position": [38, 0, 5], "facing": 90}],
  "machines": {
    "vendingMachines": [{"id": "vend", "position": [2, 0, 8], "facing": 90, "sells": "Soda"}],
    "payPhone": {"id": "phone", "position": [38, 1.3, 8]},
    "cassettePlayer": {"id": "tape", "position": [34, 0.8, 26]},
    "emergencyButton": {"id": "button", "position": [5, 1.3, 12]}
  },
  "characters": [
    {"name": "Gorvo", "startNode": "b"}, {"name": "Principal", "startNode": "a"},
    {"name": "Playtime", "startNode": "c"}, {"name": "FirstPrize", "startNode": "a"},
    {"name": "Sweeper", "startNode": "b", "lastNode": "a"},
    {"name": "Bully", "startNode": "a", "standNodes": ["a", "c"]},
    {"name": "Crafters", "startNode": "c"}, {"name": "Bean", "startNode": "b"},
    {"name": "ToiletMan", "startNode": "c", "position": [32, 0, 20], "facing": 180}
  ],
  "office": {"room": "office", "position": [10, 0, 18]},
  "expulsion": ["Bean", "Bully"]
})";

// Stands in for what the rest of the content asks of a level: how many item places it must offer
// and which names a vending machine may sell. The tiny level has two places, so 3 is already too
// many.
LevelRequirements Needs(int placeholders) {
    LevelRequirements r;
    r.itemPlaceholders = placeholders;
    r.itemNames = {"Coin", "Scissors", "Soda", "CassetteTape", "AlarmClock", "Food", "Key", "Spray"};
    return r;
}

engine::ContentResult<LevelData> Load(const json& level, const LevelRequirements& needs = Needs(2)) {
    // The edited JSON goes back to text, so each case passes through the same parsing as a real
    // file. The name given here is the one that starts every message.
    return LevelLoader::LoadText("school.json", level.dump(), needs);
}

// One row of the table: `what` labels a failure, `breakIt` edits the level in place and `message`
// is the full expected text.
struct BrokenLevel {
    const char* what;
    std::function<void(json&)> breakIt;
    const char* message;
    // Two is what the tiny level offers, so this rule stays quiet unless a case asks for more.
    int placeholders = 2;
};

}  // namespace

TEST(LevelLoader, LoadsAValidLevelAndResolvesTheLinks) {
    auto loaded = Load(json::parse(kTinyLevel));
    // Stops here on a refusal, since there would be no value to read below.
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    const LevelData& level = loaded.value();
    ASSERT_EQ(level.nodes.size(), 3u);
    // Links are ids in the file and indexes after loading: node b lists a and c, which stand at 0
    // and 2.
    EXPECT_EQ(level.nodes[1].neighbours, (std::vector<int>{0, 2}));
    EXPECT_EQ(level.doors[0].kind, DoorKind::Locked);
    EXPECT_EQ(level.rooms[1].kind, RoomKind::Office);
    EXPECT_FLOAT_EQ(level.furniture[0].box.yaw, 30.f);
    ASSERT_NE(level.Character(CharacterName::ToiletMan), nullptr);
    // Only the toilet man's entry gives a position beside its start node. The flag tells the two
    // sorts of entry apart, so a position left out is not mistaken for one at the origin.
    EXPECT_TRUE(level.Character(CharacterName::ToiletMan)->hasPosition);
    EXPECT_FALSE(level.Character(CharacterName::Gorvo)->hasPosition);
    EXPECT_EQ(level.Character(CharacterName::Bully)->standNodes.size(), 2u);
    // The names become enum values and keep the order of the file.
    EXPECT_EQ(level.expulsion, (std::vector<CharacterName>{CharacterName::Bean, CharacterName::Bully}));
}

TEST(LevelLoader, RefusesABrokenLevelWithOneMessageNamingFieldAndRule) {
    // Some edits break several rules, and the message then also pins which check speaks first.
    // Emptying the links of node a leaves b with a one-way link, yet the empty list is reported;
    // turning the office into a faculty room leaves a locked door elsewhere, yet the missing
    // office is reported. The last-node case also moves the start from b to a, because b is next
    // to both other nodes and a is not linked to c.
    const BrokenLevel cases[] = {
        {"node without neighbours", [](json& l) { l["patrol"]["nodes"][0]["links"] = json::array(); },
         "school.json: patrol.nodes[0].links: a node must have at least one neighbour"},
        {"node listing itself", [](json& l) { l["patrol"]["nodes"][0]["links"].push_back("a"); },
         "school.json: patrol.nodes[0].links: a node must not list itself"},
        {"duplicate link", [](json& l) { l["patrol"]["nodes"][0]["links"].push_back("b"); },
         "school.json: patrol.nodes[0].links: \"b\" is listed twice"},
        {"one-way link", [](json& l) { l["patrol"]["nodes"][0]["links"].push_back("c"); },
         "school.json: patrol.nodes[0].links: \"c\" does not link back to \"a\" (links are listed at both "
         "ends)"},
        {"link to nowhere",
         [](json& l) {
             // The braces make a JSON array. The link to b stays, so that pair is still listed at
             // both ends and only zz is wrong.
             l["patrol"]["nodes"][2]["links"] = {"b", "zz"};
         },
         "school.json: patrol.nodes[2].links: \"zz\" is not a patrol node"},
        {"duplicate node id", [](json& l) { l["patrol"]["nodes"][2]["id"] = "a"; },
         "school.json: patrol.nodes[2].id: the id \"a\" is used twice"},
        {"unknown start node", [](json& l) { l["characters"][0]["startNode"] = "zz"; },
         "school.json: characters[0].startNode: \"zz\" is not a patrol node"},
        {"last node not next to the start",
         [](json& l) { l["characters"][4]["startNode"] = "a", l["characters"][4]["lastNode"] = "c"; },
         "school.json: characters[4].lastNode: must be a neighbour of the start node"},
        {"bully with one place", [](json& l) { l["characters"][5]["standNodes"] = {"a"}; },
         "school.json: characters[5].standNodes: the bully needs at least two nodes to stand on"},
        {"character missing", [](json& l) { l["characters"].erase(6); },
         "school.json: characters: Crafters has no start (every character needs one)"},
        {"character twice", [](json& l) { l["characters"][7]["name"] = "Gorvo"; },
         "school.json: characters[7].name: \"Gorvo\" is listed twice"},
        {"too few item places", [](json&) {},
         "school.json: itemPlaceholders: the item list needs 3 places, the level has 2", 3},
        {"no office", [](json& l) { l["rooms"][1]["kind"] = "faculty"; },
         "school.json: rooms: the school needs a principal's office (a room of kind office)"},
        {"office door not locked", [](json& l) { l["doors"][0]["kind"] = "restricted"; },
         "school.json: doors[0].kind: the door of the principal's office must be locked"},
        {"locked door elsewhere", [](json& l) { l["doors"][1]["kind"] = "locked"; },
         "school.json: doors[1].kind: only the principal's office has a locked door"},
        {"door into no room", [](json& l) { l["doors"][1]["room"] = "attic"; },
         "school.json: doors[1].room: \"attic\" is not a room"},
        {"detention spot outside the office",
         [](json& l) {
             // The office spans x 0 to 20 and z 10 to 30. This spot, at x 30, lies in the
             // classroom but well within the level, so the bounds rule does not get in first.
             l["office"]["position"] = {30, 0, 20};
         },
         "school.json: office.position: must lie inside the principal's office"},
        {"emergency button outside the office",
         [](json& l) {
             // Here z is 5, which is in the hall; the office begins at z 10.
             l["machines"]["emergencyButton"]["position"] = {5, 1, 5};
         },
         "school.json: machines.emergencyButton.position: must lie inside the principal's office (it only "
         "shows "
         "during detention)"},
        {"empty expulsion list", [](json& l) { l["expulsion"] = json::array(); },
         "school.json: expulsion: the list of characters that can be expelled must not be empty"},
        {"expelling the head teacher", [](json& l) { l["expulsion"] = {"Gorvo"}; },
         "school.json: expulsion: the head teacher cannot be expelled"},
        {"expelling a stranger", [](json& l) { l["expulsion"] = {"Janitor"}; },
         "school.json: expulsion: \"Janitor\" is not a character of the school"},
        {"coin outside the level",
         [](json& l) {
             // The level ends at x 40, so 100 is far outside.
             l["coins"][0]["position"] = {100, 0, 5};
         },
         "school.json: coins[0].position: lies outside the level bounds"},
        {"turned desk poking out",
         [](json& l) {
             // The desk is 1.2 by 0.8 and turned 30 degrees, so it reaches 0.6 × cos 30 + 0.4 ×
             // sin 30, about 0.72, along x. From 39.5 that ends near 40.22, past the bound at 40,
             // although the centre itself is inside.
             l["furniture"][0]["center"] = {39.5, 0.4, 25};
         },
         "school.json: furniture[0]: lies outside the level bounds"},
        {"two doors on one spot",
         [](json& l) {
             // The doors need not share an exact position to clash. Both are 2 wide, so with
             // centres at x 10 and 11 one covers 9 to 11 and the other 10 to 12.
             l["doors"][1]["position"] = {11, 0, 10};
         },
         "school.json: doors[1].position: two doors on one spot (\"d_office\" is there)"},
        {"hinge outside the doorway",
         [](json& l) {
             // A hinge is given relative to its door. With a width of 2 the doorway runs from -1
             // to 1, so the valid hinges sit at its edges and 3 is outside.
             l["doors"][1]["leaves"][0]["hinge"] = {3, 0, 0};
         },
         "school.json: doors[1].leaves[0].hinge: the hinge lies outside the doorway"},
        {"spot id twice", [](json& l) { l["coins"][0]["id"] = "p1"; },
         "school.json: coins[0].id: the id \"p1\" is used twice (also at itemPlaceholders[0].id)"},
        {"group of unknown objects", [](json& l) { l["randomGroups"][0]["objects"] = {"ghost"}; },
         "school.json: randomGroups[0].objects: \"ghost\" is not a prop or a notebook spot"},
        {"group asks for more than it has", [](json& l) { l["randomGroups"][0]["count"] = 3; },
         "school.json: randomGroups[0].count: asks for 3 objects, the group has 2"},
        {"vending machine selling nothing known",
         [](json& l) { l["machines"]["vendingMachines"][0]["sells"] = "Crisps"; },
         "school.json: machines.vendingMachines[0].sells: \"Crisps\" is not an item of the catalogue"},
        {"no exit", [](json& l) { l["exits"] = json::array(); },
         "school.json: exits: the school needs an exit"},
        {"misspelt field", [](json& l) { l["patrol"]["nodes"][1]["linkz"] = {"a"}; },
         "school.json: patrol.nodes[1].linkz: unknown field"},
        {"missing field", [](json& l) { l["doors"][0].erase("hitbox"); },
         "school.json: doors[0].hitbox: required field is missing"},
        {"wrong type", [](json& l) { l["patrol"]["nodes"][1]["position"] = "here"; },
         "school.json: patrol.nodes[1].position: expected [x, y, z]"},
        {"unknown room kind", [](json& l) { l["rooms"][2]["kind"] = "attic"; },
         "school.json: rooms[2].kind: expected one of hall, classroom, office, faculty, toilet, storeRoom, "
         "cafeteria, "
         "gym"},
        {"flat box",
         [](json& l) {
             // Only the height is 0; one flat side is enough to refuse the box.
             l["walls"][0]["size"] = {40, 0, 0.4};
         },
         "school.json: walls[0].size: every side must be longer than 0"},
    };
    // Cases are independent: the level is parsed anew for each, so an edit does not leak into the
    // next one.
    for (const BrokenLevel& c : cases) {
        json level = json::parse(kTinyLevel);
        c.breakIt(level);
        auto loaded = Load(level, Needs(c.placeholders));
        // An EXPECT, not an ASSERT, lets the remaining cases run after one fails. The check below
        // then keeps error() from being asked of a level that loaded.
        EXPECT_FALSE(loaded.ok()) << c.what;
        if (!loaded.ok()) {
            EXPECT_EQ(loaded.error().message, c.message) << c.what;
        }
    }
}

TEST(LevelLoader, RefusesAFileThatIsMissingOrNotJson) {
    // The message gives the file name without its folder.
    auto missing = LevelLoader::LoadFile("/nonexistent/school.json", Needs(0));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().message, "school.json: cannot be read");
    // The text stops after a key, so the parser fails before any rule of the level is looked at
    // and the requirements play no part.
    auto garbage = LevelLoader::LoadText("school.json", "{\"name\": ", Needs(0));
    ASSERT_FALSE(garbage.ok());
    // Only the start is compared, which pins the file and the line but leaves the column and the
    // parser's own wording open.
    EXPECT_EQ(garbage.error().message.rfind("school.json: line 1, column", 0), 0u) << garbage.error().message;
}
