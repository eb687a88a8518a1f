/*
 * Reads small JSON texts through ContentReader and checks the values returned and the exact
 * wording of most errors. A text is opened, fields are read from the root object, and Finish then
 * reports the first problem met, if there was one. Broken syntax, repeated keys and numbers out of
 * range are refused earlier, when the text is opened.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "engine/content/ContentReader.h"

using namespace engine;

namespace {

// OneOf returns the position in this list, so "office" is 2. The refusal message lists the names
// in this order too.
constexpr std::array<std::string_view, 3> kKinds = {"hall", "classroom", "office"};

ContentReader Open(std::string_view text) {
    auto opened = ContentReader::FromText("test.json", text);
    // An ASSERT cannot be used here, because it returns without a value and this function has to
    // return a reader.
    EXPECT_TRUE(opened.ok()) << (opened.ok() ? "" : opened.error().message);
    return std::move(opened).value();
}

}  // namespace

TEST(ContentReader, ReadsEveryFieldKindAndFallsBackForAbsentOptionals) {
    ContentReader reader = Open(R"({
        "speed": 2.5, "count": 3, "whole": 4.0, "on": true, "name": "hall A",
        "at": [1, 2, -3], "tint": "#FF8000", "kind": "office",
        "inner": {"deep": {"x": 7}},
        "list": [{"id": "a"}, {"id": "b"}], "names": ["n1", "n2"], "weights": [0.5, 1]
    })");
    // Each key in the text above must be read below, since Finish reports a key that nobody asked
    // for as an unknown field.
    ContentObject root = reader.Root();
    EXPECT_FLOAT_EQ(root.Number("speed"), 2.5f);
    EXPECT_EQ(root.Int("count"), 3);
    // 4.0 is accepted as a whole number because it has no fractional part.
    EXPECT_EQ(root.Int("whole"), 4);
    EXPECT_TRUE(root.Bool("on"));
    EXPECT_EQ(root.String("name"), "hall A");
    EXPECT_EQ(root.Vec3("at"), Vector3(1, 2, -3));
    // Each pair of hex digits is divided by 255: 80 is 128, and FF gives exactly 1. Alpha is 1, as
    // the text does not give one.
    EXPECT_EQ(root.Colour("tint"), Color(1, 128 / 255.f, 0, 1));
    EXPECT_EQ(root.OneOf("kind", kKinds), 2);
    EXPECT_EQ(root.Object("inner").Object("deep").Int("x"), 7);
    std::vector<ContentObject> list = root.Objects("list");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].String("id"), "a");
    EXPECT_EQ(list[1].String("id"), "b");
    // The path is built from the way the object was reached, and error messages use the same form.
    EXPECT_EQ(list[1].PathOf("id"), "list[1].id");
    EXPECT_EQ(root.Strings("names"), (std::vector<std::string>{"n1", "n2"}));
    EXPECT_EQ(root.Numbers("weights"), (std::vector<float>{0.5f, 1.f}));

    // A read with a fallback does not make an absent field an error, and neither does asking with
    // Has.
    EXPECT_FLOAT_EQ(root.Number("absent", 9.f), 9.f);
    EXPECT_EQ(root.String("absent", "x"), "x");
    EXPECT_EQ(root.Vec3("absent", Vector3(1, 1, 1)), Vector3(1, 1, 1));
    EXPECT_FALSE(root.Has("absent"));
    std::optional<ContentError> error = reader.Finish();
    // The message is only evaluated when the check fails, which is when an error exists.
    EXPECT_FALSE(error.has_value()) << error->message;
}

// One text, the reads a loader would make on it, and the complete message that must come out.
struct RefusedCase {
    const char* text;
    std::function<void(ContentObject&)> read;
    const char* message;
};

TEST(ContentReader, RefusesWithOneMessageNamingFileFieldAndRule) {
    // A fallback covers only an absent field: "fast" is refused although the read offers 1. The
    // count 3000000000 is whole but above 2147483647, the largest 32-bit int.
    const RefusedCase cases[] = {
        {R"({})", [](ContentObject& r) { r.Number("speed"); }, "test.json: speed: required field is missing"},
        {R"({"speed": "fast"})", [](ContentObject& r) { r.Number("speed", 1); },
         "test.json: speed: expected a number"},
        {R"({"count": 2.5})", [](ContentObject& r) { r.Int("count"); },
         "test.json: count: expected a whole number"},
        {R"({"count": 3000000000})", [](ContentObject& r) { r.Int("count"); },
         "test.json: count: expected a whole number"},
        {R"({"on": 1})", [](ContentObject& r) { r.Bool("on"); }, "test.json: on: expected true or false"},
        {R"({"at": [1, 2]})", [](ContentObject& r) { r.Vec3("at"); }, "test.json: at: expected [x, y, z]"},
        {R"({"tint": "orange"})", [](ContentObject& r) { r.Colour("tint"); },
         "test.json: tint: expected a colour \"#RRGGBB\""},
        {R"({"kind": "gym"})", [](ContentObject& r) { r.OneOf("kind", kKinds); },
         "test.json: kind: expected one of hall, classroom, office"},
        {R"({"a": {"b": [{"c": 1}, {"c": 1, "d": 2}]}})",
         [](ContentObject& r) {
             // Reads only "c", so the "d" in the second element is left over and reported with its
             // full path.
             for (ContentObject o : r.Object("a").Objects("b")) o.Int("c");
         },
         "test.json: a.b[1].d: unknown field"},
        {R"({"a": [{"c": 1}, 5]})", [](ContentObject& r) { r.Objects("a"); },
         "test.json: a[1]: expected an object"},
        {R"({"a": ["x", 5]})", [](ContentObject& r) { r.Strings("a"); },
         "test.json: a[1]: expected a string"},
        {R"({"a": 5})", [](ContentObject& r) { r.Objects("a"); }, "test.json: a: expected an array"},
        // The first problem wins, even over the caller's own rules.
        {R"({"a": "x", "b": "y"})",
         [](ContentObject& r) {
             // Reading goes on after a failure, so a loader need not check after each field; later
             // problems do not replace the first.
             r.Int("a");
             r.Int("b");
             r.Fail("b", "made up");
         },
         "test.json: a: expected a whole number"},
        {R"({"nodes": [{"links": []}]})",
         [](ContentObject& r) {
             // The node is a separate object, yet a failure reported on it reaches the reader's
             // Finish. It is given only the field name and adds the path "nodes[0]" itself.
             ContentObject node = r.Objects("nodes")[0];
             if (node.Strings("links").empty()) node.Fail("links", "a node must have at least one neighbour");
         },
         "test.json: nodes[0].links: a node must have at least one neighbour"},
    };
    for (const RefusedCase& c : cases) {
        ContentReader reader = Open(c.text);
        ContentObject root = reader.Root();
        c.read(root);
        std::optional<ContentError> error = reader.Finish();
        ASSERT_TRUE(error.has_value()) << c.text;
        EXPECT_EQ(error->message, c.message) << c.text;
    }
}

TEST(ContentReader, RefusesFilesThatAreNotJsonObjects) {
    auto broken = ContentReader::FromText("test.json", "{\n  \"a\": 1,\n  }");
    ASSERT_FALSE(broken.ok());
    EXPECT_EQ(broken.error().message.rfind("test.json: line 3, column 3: ", 0), 0u) << broken.error().message;

    // An array is valid JSON, so opening it succeeds. The fault shows as a root that is not alive
    // and as the error from Finish.
    ContentReader array = Open("[1, 2]");
    EXPECT_FALSE(array.Root().alive());
    EXPECT_EQ(array.Finish()->message, "test.json: the file must hold a JSON object");

    auto missing = ContentReader::OpenFile("/nonexistent/dir/school.json");
    ASSERT_FALSE(missing.ok());
    // The message carries the file's name without its folders.
    EXPECT_EQ(missing.error().message, "school.json: cannot be read");
}

TEST(ContentReader, RefusesRepeatedKeysAndNumbersBeyondRangeWithTheirPlace) {
    // These are found on opening, before any field is read. Both numbers are beyond what a double
    // can hold, about 1.8e308, and the column given is that of the number's last character: in
    // [1e400] that is column 6.
    const std::pair<std::string_view, std::string_view> refused[] = {
        {R"({"a": 1, "a": 2})", "test.json: a: the key appears twice in one object"},
        {R"({"doors": [{"id": "x"}, {"id": "y", "at": [1, 2, 3], "id": "z"}]})",
         "test.json: doors[1].id: the key appears twice in one object"},
        {"{\n  \"a\": {\"b\": [1, -1e999]}\n}",
         "test.json: line 2, column 23: a.b[1]: the number is out of range"},
        {"[1e400]", "test.json: line 1, column 6: [0]: the number is out of range"},
    };
    for (auto [text, message] : refused) {
        auto opened = ContentReader::FromText("test.json", text);
        ASSERT_FALSE(opened.ok()) << text;
        EXPECT_EQ(opened.error().message, message);
    }
    // The same key in two different objects is fine.
    ContentReader twice = Open(R"({"a": {"id": 1}, "b": {"id": 2}})");
    // Finish is not called here, so leaving "a" unread does not matter.
    EXPECT_EQ(twice.Root().Object("b").Int("id"), 2);
}
