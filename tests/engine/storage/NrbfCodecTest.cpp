// The binary object format codec: round trips, the published record layouts of
// the generic records, streams laid out the way other writers lay them out,
// and refusal of damaged and hostile input.
#include <gtest/gtest.h>

#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"
#include "tests/engine/storage/NrbfTestSupport.h"

using namespace engine;
using nrbftest::Bytes;

namespace {

// A refusal marks the test failed but does not end it, because ASSERT cannot be used in a function
// that returns a value. The caller then goes on with the graph as Read left it.
NrbfGraph ReadOrDie(const std::vector<std::uint8_t>& bytes) {
    NrbfGraph graph;
    std::string error;
    EXPECT_TRUE(NrbfReader::Read(bytes, graph, error)) << error;
    return graph;
}

// Gives the reader's error text, or "(accepted)" when the input was read. Since that marker
// contains none of the expected refusals, wrongly accepted input fails a substring check like any
// wrong message does.
std::string Refusal(const std::vector<std::uint8_t>& bytes) {
    NrbfGraph graph;
    std::string error;
    if (NrbfReader::Read(bytes, graph, error)) return "(accepted)";
    return error;
}

// "L" library 2, then class "C" (id 1) with the given member names, type codes and type details.
Bytes ClassStart(std::int32_t members) {
    // Stops right after the member count. The caller still has to append the member names, one
    // type code per member, the type details, the class's library id (2 for "L") and then the
    // values. With a count of 0, the library id follows at once.
    Bytes b;
    b.Header(1).Byte(12).Int32(2).String("L").Byte(5).Int32(1).String("C").Int32(members);
    return b;
}

}  // namespace

TEST(NrbfCodec, EveryRecordSurvivesARoundTrip) {
    NrbfGraph original = nrbftest::EveryRecordGraph();
    std::vector<std::uint8_t> bytes = nrbftest::Encode(original);
    NrbfGraph back = ReadOrDie(bytes);
    std::string why;
    EXPECT_TRUE(nrbftest::SameGraph(original, back, why)) << why;
    // SameGraph ignores how objects are numbered, so this adds a stricter check: writing the graph
    // that was read back must give the same bytes again.
    EXPECT_EQ(nrbftest::Encode(back), bytes);
}

TEST(NrbfCodec, GenericRecordsFollowThePublishedLayout) {
    NrbfGraph boxes;
    // The array is added first so that it gets index 0 and becomes the root. Its elements are
    // filled in afterwards, because they need the index of the string.
    boxes.root = boxes.Add(NrbfArray{NrbfType::Of(NrbfBinaryType::Object), {}});
    std::size_t hi = boxes.Add(NrbfString{"hi"});
    // The string is referenced twice on purpose: the first use must be written in place, the
    // second as a reference to id 2. The 7 sits in an object array, so it has to carry its own
    // type code.
    std::get<NrbfArray>(boxes.objects[0]).elements = {
        NrbfValue::Ref(hi), NrbfValue::Of(NrbfPrimitive::Int32(7)), NrbfValue::Null(), NrbfValue::Ref(hi)};
    Bytes expected;
    expected.Header(1);                   // SerializationHeaderRecord: root id 1, header id -1, version 1.0
    expected.Byte(16).Int32(1).Int32(4);  // ArraySingleObject: object id 1, length 4
    expected.Byte(6).Int32(2).String("hi");  // BinaryObjectString in place: id 2, length-prefixed UTF-8
    expected.Byte(8).Byte(8).Int32(7);       // MemberPrimitiveTyped: Int32 (code 8), value 7
    expected.Byte(10);                       // ObjectNull
    expected.Byte(9).Int32(2);               // MemberReference to the string, id 2
    expected.End();                          // MessageEnd
    EXPECT_EQ(nrbftest::Encode(boxes), expected.data);

    NrbfGraph numbers;
    // Elements of a primitive array have no record of their own. The type code stands once, in
    // front, and -2 follows as the bare bytes FE FF FF FF.
    numbers.root = numbers.Add(
        NrbfArray{NrbfType::Primitive(NrbfPrimitiveType::Int32),
                  {NrbfValue::Of(NrbfPrimitive::Int32(1)), NrbfValue::Of(NrbfPrimitive::Int32(-2))}});
    Bytes numbersExpected;
    numbersExpected.Header(1);
    numbersExpected.Byte(15).Int32(1).Int32(2).Byte(8);  // ArraySinglePrimitive: id 1, length 2, Int32
    numbersExpected.Int32(1).Int32(-2);                  // the elements, raw
    numbersExpected.End();
    EXPECT_EQ(nrbftest::Encode(numbers), numbersExpected.data);
}

TEST(NrbfReader, ReadsLayoutsOtherWritersUse) {
    // In this stream the root names objects 3 and 4 before they are defined, so the reader can
    // resolve references only once the later records are known.
    NrbfGraph g = ReadOrDie(nrbftest::OtherWriterStream());
    const NrbfClass* root = g.Root();
    ASSERT_NE(root, nullptr);
    const NrbfClass* next = g.Get<NrbfClass>(*root->Member("next"));
    ASSERT_NE(next, nullptr);
    // Object 3 has no metadata of its own and names object 1 as its source. Both must therefore
    // share one info object, not hold equal copies.
    EXPECT_EQ(next->info, root->info);
    // Comparing pointers shows that the cycle leads back to the root itself and not to a second
    // object like it.
    EXPECT_EQ(g.Get<NrbfClass>(*next->Member("next")), root);
    EXPECT_EQ(next->Member("items")->kind, NrbfValue::Kind::Null);
    const NrbfArray* items = g.Get<NrbfArray>(*root->Member("items"));
    ASSERT_NE(items, nullptr);
    // The slots add up as 2 nulls, 1 box and 297 nulls, which is 300. The box is therefore at
    // index 2, and index 299 is the last slot of the long run.
    ASSERT_EQ(items->elements.size(), 300u);
    EXPECT_EQ(items->elements[1].kind, NrbfValue::Kind::Null);
    const NrbfClass* box = g.Get<NrbfClass>(items->elements[2]);
    ASSERT_NE(box, nullptr);
    // The library record stands between two elements. It must be remembered for the class behind
    // it without taking up a slot, or the box would not be at index 2.
    EXPECT_EQ(box->info->library, "Lib");
    EXPECT_TRUE(box->nested);
    EXPECT_EQ(items->elements[299].kind, NrbfValue::Kind::Null);
}

TEST(NrbfReader, RefusesDamagedAndHostileInput) {
    // The smallest sound class stream: member "v" of type 0 (primitive) with code 8 (Int32),
    // library 2, value 5, end record. It is checked first, so that the refusals below can be put
    // down to the damage and not to the shared start.
    auto valid = [] {
        Bytes b = ClassStart(1);
        b.String("v").Byte(0).Byte(8).Int32(2).Int32(5).End();
        return b;
    };
    ASSERT_EQ(Refusal(valid().data), "(accepted)");
    // Ends where the value of an Object member is due, so the next byte a case appends is read as
    // the record for that value.
    auto objectMember = [] {
        Bytes b = ClassStart(1);
        b.String("v").Byte(2).Int32(2);
        return b;
    };
    // Ends after the length, so whatever a case appends is read as elements.
    auto array = [](std::int32_t length) {
        Bytes b;
        b.Header(1).Byte(16).Int32(1).Int32(length);
        return b;
    };
    // The last byte of the valid stream is the end record, so all values are still complete.
    auto lastByteCut = [&] {
        Bytes b = valid();
        b.data.pop_back();
        return b;
    };
    // Builds a class whose member "next" is of its own type, then `depth` records that each reuse
    // the metadata of class 1. Each record is the value of the one before it, so the records nest
    // rather than stand in a row. Their ids run -2, -3 and so on, which keeps them distinct. The
    // innermost "next" is null.
    auto nested = [](int depth) {
        Bytes b = ClassStart(1);
        b.String("next").Byte(4).String("C").Int32(2).Int32(2);
        for (int i = 0; i < depth; ++i) b.Byte(1).Int32(-2 - i).Int32(1);
        b.Byte(10).End();
        return b;
    };

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        // Only a part of the message, so its remaining wording may change without breaking the
        // test.
        const char* refusal;
    };
    // Some of the bytes need working out. In "six-byte length" the fifth length byte, 0x8F, still
    // has its top bit set and so asks for a sixth. The bytes ED A0 80 in "surrogate char" spell
    // U+D800, half of a UTF-16 pair. In "sparse arrays beyond the input" the whole stream is 46
    // bytes long, while its two arrays ask for 40 slots each, 80 together; five bytes can declare
    // any number of nulls, so lengths have to be weighed against the input before memory is set
    // aside.
    std::vector<Case> cases = {
        {"empty input", {}, "input ends inside the stream header"},
        {"no stream header", Bytes().Byte(5).Int32(1).data, "not a binary object stream"},
        {"short header", Bytes().Byte(0).Int32(1).data, "input ends inside the stream header"},
        {"format 2.0", Bytes().Byte(0).Int32(1).Int32(-1).Int32(2).Int32(0).data,
         "unsupported format version 2.0"},
        {"no end record", lastByteCut().data, "no end record"},
        {"huge member count", Bytes().Header(1).Byte(4).Int32(1).String("C").Int32(0x7FFFFFFF).data,
         "member count"},
        {"negative member count", Bytes().Header(1).Byte(4).Int32(1).String("C").Int32(-1).data,
         "member count"},
        {"string past the end", Bytes().Header(1).Byte(6).Int32(1).Byte(0x7F).Byte('x').data,
         "string record"},
        {"six-byte length",
         Bytes().Header(1).Byte(6).Int32(1).Byte(0xFF).Byte(0xFF).Byte(0xFF).Byte(0xFF).Byte(0x8F).data,
         "string record"},
        {"object id 0", Bytes().Header(1).Byte(6).Int32(0).String("x").End().data, "object id 0"},
        {"duplicate object id",
         Bytes().Header(1).Byte(6).Int32(1).String("x").Byte(6).Int32(1).String("y").End().data,
         "defined twice"},
        {"unknown class metadata", Bytes().Header(1).Byte(1).Int32(1).Int32(99).End().data,
         "unknown class metadata 99"},
        {"unknown library", ClassStart(0).Int32(9).End().data, "unknown library 9"},
        {"unknown member library", ClassStart(1).String("v").Byte(4).String("X").Int32(7).data,
         "unknown library 7"},
        {"library twice", Bytes().Header(1).Byte(12).Int32(2).String("L").Byte(12).Int32(2).String("M").data,
         "library id 2 is defined twice"},
        {"library without a name", Bytes().Header(1).Byte(12).Int32(2).String("").data, "has no name"},
        {"method call record", Bytes().Header(1).Byte(21).data, "cannot stand at the top level"},
        {"untyped class record", Bytes().Header(1).Byte(3).data, "cannot stand at the top level"},
        {"reference at the top", Bytes().Header(1).Byte(9).Int32(1).data, "cannot stand at the top level"},
        {"bad member type", ClassStart(1).String("v").Byte(8).data, "bad member type code 8"},
        {"primitive code 4", ClassStart(1).String("v").Byte(0).Byte(4).data, "bad primitive type code 4"},
        {"primitive code Null", ClassStart(1).String("v").Byte(0).Byte(17).data,
         "bad primitive type code 17"},
        {"primitive code String", ClassStart(1).String("v").Byte(0).Byte(18).data,
         "bad primitive type code 18"},
        {"boolean 2", ClassStart(1).String("v").Byte(0).Byte(1).Int32(2).Byte(2).End().data, "boolean"},
        {"bad UTF-8 char", ClassStart(1).String("v").Byte(0).Byte(3).Int32(2).Byte(0xFF).End().data,
         "character"},
        {"surrogate char",
         ClassStart(1).String("v").Byte(0).Byte(3).Int32(2).Byte(0xED).Byte(0xA0).Byte(0x80).End().data,
         "character"},
        {"value cut short", ClassStart(1).String("v").Byte(0).Byte(8).Int32(2).Byte(5).Byte(0).data,
         "primitive value"},
        {"nulls outside an array", objectMember().Byte(13).Byte(2).End().data, "outside an array"},
        {"array record as a value", objectMember().Byte(16).Int32(3).Int32(0).End().data,
         "cannot be a member value"},
        {"end record as a value", objectMember().End().data, "cannot be a member value"},
        {"nulls past the end", array(2).Byte(13).Byte(3).End().data, "past the array's end"},
        {"empty run of nulls", array(2).Byte(13).Byte(0).End().data, "empty run of nulls"},
        {"negative run of nulls", array(2).Byte(14).Int32(-1).End().data, "negative run of nulls"},
        {"huge array", array(0x7FFFFFFF).Byte(14).Int32(0x7FFFFFFF).End().data, "does not fit the input"},
        {"negative array length", array(-1).End().data, "does not fit the input"},
        {"sparse arrays beyond the input",
         array(40).Byte(14).Int32(40).Byte(16).Int32(2).Int32(40).Byte(14).Int32(40).End().data,
         "array length 40 does not fit"},
        {"primitive array past the end",
         Bytes().Header(1).Byte(15).Int32(1).Int32(10).Byte(8).Int32(0).Int32(0).data, "array elements"},
        {"two-dimensional array", Bytes().Header(1).Byte(7).Int32(1).Byte(2).Int32(2).data,
         "one-dimensional"},
        {"offset array", Bytes().Header(1).Byte(7).Int32(1).Byte(3).Int32(1).data, "one-dimensional"},
        {"missing reference", array(1).Byte(9).Int32(7).End().data, "reference to missing object 7"},
        {"missing root", Bytes().Header(5).Byte(6).Int32(1).String("x").End().data,
         "root object 5 is missing"},
        {"nesting too deep", nested(NrbfReader::kMaxNesting + 1).data, "nested too deeply"},
    };
    for (const Case& c : cases) {
        // EXPECT lets the remaining cases run after a failure, and the name tells which one it
        // was. Refusal runs a second time only to print the message.
        EXPECT_NE(Refusal(c.bytes).find(c.refusal), std::string::npos)
            << c.name << ": got \"" << Refusal(c.bytes) << "\"";
    }
    // Together with the last case this fixes the limit exactly: kMaxNesting levels are read, one
    // more is refused.
    EXPECT_EQ(Refusal(nested(NrbfReader::kMaxNesting).data), "(accepted)");
}

TEST(NrbfReader, RefusesEveryTruncationAndSurvivesEveryByteFlip) {
    std::vector<std::uint8_t> bytes = nrbftest::Encode(nrbftest::EveryRecordGraph());
    // Runs from the empty prefix up to the one that lacks only the last byte; the whole stream is
    // left out, as it must be accepted.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        std::vector<std::uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_NE(Refusal(prefix), "(accepted)") << "prefix of " << n << " bytes";
    }
    // Under the sanitizers this shows every damaged variant is either read or
    // refused without touching memory it should not.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The masks change the lowest bit, the highest bit and all bits. An end record 0x0B
        // becomes 0x0A, 0x8B and 0xF4. In a string length, 0x80 toggles the mark that says another
        // group follows.
        for (std::uint8_t flip : {0x01, 0x80, 0xFF}) {
            std::vector<std::uint8_t> damaged = bytes;
            damaged[i] ^= flip;
            NrbfGraph graph;
            std::string error;
            // Reading may well succeed, for instance when only a number's value changed, so
            // neither outcome is demanded. What must hold is that the writer accepts any graph the
            // reader lets through.
            if (NrbfReader::Read(damaged, graph, error)) {
                std::vector<std::uint8_t> again;
                EXPECT_TRUE(NrbfWriter::Write(graph, again, error)) << error;
            }
        }
    }
}

TEST(NrbfWriter, DeepValueTypesMoveToTheTopLevel) {
    // A chain of structs deeper than the reader allows in place: the writer
    // must still produce a file the reader takes, with the chain intact.
    auto info = std::make_shared<NrbfClassInfo>();
    info->name = "Link";
    info->members = {{"next", NrbfType::SystemClass("Link")},
                     {"n", NrbfType::Primitive(NrbfPrimitiveType::Int32)}};
    NrbfGraph g;
    // Three times the limit, so moving a single struct out of the chain would not be enough.
    const int length = 3 * NrbfReader::kMaxNesting;
    for (int i = 0; i < length; ++i) {
        // Refers to the link that the next round adds. This relies on Add numbering objects from 0
        // in order; the last link gets null and ends the chain.
        NrbfValue next = i + 1 < length ? NrbfValue::Ref(static_cast<std::size_t>(i + 1)) : NrbfValue::Null();
        // The last field marks every link but the first as nested, that is, as a value type held
        // in place.
        g.Add(NrbfClass{info, {next, NrbfValue::Of(NrbfPrimitive::Int32(i))}, i > 0});
    }
    NrbfGraph back = ReadOrDie(nrbftest::Encode(g));
    int count = 0;
    for (const NrbfClass* link = back.Root(); link; link = back.Get<NrbfClass>(*link->Member("next"))) {
        // Each link holds its position, so a lost or swapped link shows up here, while a chain cut
        // short is caught by the count below.
        EXPECT_EQ(link->Member("n")->primitive.AsInt32(), count);
        ++count;
    }
    EXPECT_EQ(count, length);
}

TEST(NrbfWriter, RefusesMalformedGraphs) {
    // A graph with one object, whose Int32 member "v" holds 1. The cases below start from it and
    // break one thing each, except "no metadata", which builds its own.
    auto base = [] {
        auto info = std::make_shared<NrbfClassInfo>();
        info->name = "C";
        info->members = {{"v", NrbfType::Primitive(NrbfPrimitiveType::Int32)}};
        NrbfGraph g;
        g.Add(NrbfClass{info, {NrbfValue::Of(NrbfPrimitive::Int32(1))}, false});
        return g;
    };
    // Gives "v" another declared type and value. The metadata is copied and the object rebuilt
    // around the copy, so type and value can be made to disagree while the count still matches.
    auto withMember = [&](NrbfType type, NrbfValue value) {
        NrbfGraph g = base();
        auto info = std::make_shared<NrbfClassInfo>(*std::get<NrbfClass>(g.objects[0]).info);
        info->members[0].type = type;
        std::get<NrbfClass>(g.objects[0]) = NrbfClass{info, {value}, false};
        return g;
    };
    using P = NrbfPrimitiveType;
    struct Case {
        const char* name;
        NrbfGraph graph;
        const char* refusal;
    };
    std::vector<Case> cases;
    cases.push_back({"root out of range",
                     [&] {
                         NrbfGraph g = base();
                         // The graph has one object, so 0 is the only valid index.
                         g.root = 3;
                         return g;
                     }(),
                     "root index"});
    cases.push_back({"no metadata",
                     [&] {
                         NrbfGraph g;
                         // A default NrbfClass has no metadata to point to, so the writer has to
                         // notice that before it asks for a name or members.
                         g.Add(NrbfClass{});
                         return g;
                     }(),
                     "no class metadata"});
    cases.push_back({"value count",
                     [&] {
                         NrbfGraph g = base();
                         std::get<NrbfClass>(g.objects[0]).values.clear();
                         return g;
                     }(),
                     "0 values for 1 members"});
    // The number 1 would fit an Int64. The writer must still refuse, because it goes by the
    // declared type and does not convert.
    cases.push_back({"wrong primitive",
                     withMember(NrbfType::Primitive(P::Int64), NrbfValue::Of(NrbfPrimitive::Int32(1))),
                     "declared type"});
    // A primitive member is stored as bare bytes without a record, so there is no way to write a
    // null in its place.
    cases.push_back(
        {"null primitive", withMember(NrbfType::Primitive(P::Int32), NrbfValue::Null()), "declared type"});
    cases.push_back({"dangling reference",
                     withMember(NrbfType::Of(NrbfBinaryType::Object), NrbfValue::Ref(5)), "out of range"});
    // The value is a plain null, so the refusal has to come from the declared type alone.
    cases.push_back({"class type without library", withMember(NrbfType::Class("X", ""), NrbfValue::Null()),
                     "no library"});
    cases.push_back(
        {"boolean 2",
         withMember(NrbfType::Primitive(P::Boolean), NrbfValue::Of(nrbftest::Prim(P::Boolean, 2))),
         "does not fit"});
    // 0x10000 needs 17 bits, one more than an Int16 has; cutting it down would silently store 0.
    cases.push_back(
        {"Int16 too wide",
         withMember(NrbfType::Primitive(P::Int16), NrbfValue::Of(nrbftest::Prim(P::Int16, 0x10000))),
         "does not fit"});
    // A char is stored as UTF-8, which has no form for a lone surrogate such as 0xD800. The reader
    // refuses the same value.
    cases.push_back({"surrogate char",
                     withMember(NrbfType::Primitive(P::Char), NrbfValue::Of(nrbftest::Prim(P::Char, 0xD800))),
                     "UTF-16"});
    // Here the bad code is in the boxed value and not in the member's type, so a check of the
    // metadata alone would miss it.
    cases.push_back({"primitive code 4",
                     withMember(NrbfType::Of(NrbfBinaryType::Object),
                                NrbfValue::Of(nrbftest::Prim(static_cast<P>(4), 0))),
                     "bad primitive type"});
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes;
        std::string error;
        EXPECT_FALSE(NrbfWriter::Write(c.graph, bytes, error)) << c.name;
        EXPECT_NE(error.find(c.refusal), std::string::npos) << c.name << ": got \"" << error << "\"";
    }
}
