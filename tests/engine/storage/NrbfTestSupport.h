#pragma once
// Helpers shared by the binary format tests: a byte builder for hand-made
// streams, a graph that uses every record the codec knows, and a comparison
// of two graphs that ignores how their objects happen to be numbered.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/NrbfGraph.h"
#include "engine/storage/NrbfWriter.h"

namespace nrbftest {

// Builds a byte stream field by field, in the format's little-endian layout.
class Bytes {
  public:
    Bytes& Byte(std::uint8_t b) {
        data.push_back(b);
        return *this;
    }
    Bytes& Int32(std::int32_t v) {
        for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    // A length-prefixed string: the length in 7-bit groups, low group first,
    // the top bit of each byte saying another group follows; then the UTF-8 bytes.
    Bytes& String(const std::string& s) {
        std::size_t length = s.size();
        do {
            std::uint8_t group = length & 0x7F;
            length >>= 7;
            Byte(length ? (group | 0x80) : group);
        } while (length);
        data.insert(data.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& Header(std::int32_t rootId) { return Byte(0).Int32(rootId).Int32(-1).Int32(1).Int32(0); }
    Bytes& End() { return Byte(11); }
    std::vector<std::uint8_t> data;
};

inline engine::NrbfPrimitive Prim(engine::NrbfPrimitiveType type, std::uint64_t bits) {
    engine::NrbfPrimitive p;
    p.type = type;
    p.bits = bits;
    return p;
}

// A graph with every kind of record: all primitive types, strings (one shared),
// boxed primitives, a nested struct, class metadata used twice, a cycle back
// to the root, and object, string, primitive and struct arrays with nulls.
inline engine::NrbfGraph EveryRecordGraph() {
    using namespace engine;
    using P = NrbfPrimitiveType;
    const std::string lib = "Tests, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    NrbfGraph g;

    auto point = std::make_shared<NrbfClassInfo>();
    point->name = "Tests.Point";
    point->library = lib;
    point->members = {{"x", NrbfType::Primitive(P::Int32)}, {"y", NrbfType::Primitive(P::Single)}};
    auto makePoint = [&](std::int32_t x, float y) {
        NrbfClass c;
        c.info = point;
        c.nested = true;
        c.values = {NrbfValue::Of(NrbfPrimitive::Int32(x)),
                    NrbfValue::Of(Prim(P::Single, std::bit_cast<std::uint32_t>(y)))};
        return g.Add(c);
    };

    auto rootInfo = std::make_shared<NrbfClassInfo>();
    rootInfo->name = "Tests.Everything";
    rootInfo->library = lib;
    std::size_t root = g.Add(NrbfClass{rootInfo, {}, false});
    g.root = root;

    NrbfPrimitive decimal;
    decimal.type = P::Decimal;
    decimal.decimalText = "-12.50";
    std::size_t shared = g.Add(NrbfString{"shared text"});
    std::size_t objects = g.Add(NrbfArray{
        NrbfType::Of(NrbfBinaryType::Object),
        {NrbfValue::Ref(shared), NrbfValue::Null(), NrbfValue::Null(), NrbfValue::Of(Prim(P::Int16, 0xFFFE)),
         NrbfValue::Ref(root), NrbfValue::Ref(makePoint(9, 0.5f))}});
    std::size_t strings =
        g.Add(NrbfArray{NrbfType::Of(NrbfBinaryType::String),
                        {NrbfValue::Ref(g.Add(NrbfString{"a"})), NrbfValue::Null(), NrbfValue::Ref(shared)}});
    std::size_t ints = g.Add(NrbfArray{
        NrbfType::Primitive(P::Int32),
        {NrbfValue::Of(NrbfPrimitive::Int32(-1)), NrbfValue::Of(NrbfPrimitive::Int32(0x7FFFFFFF))}});
    std::size_t points = g.Add(NrbfArray{
        NrbfType::Class("Tests.Point", lib),
        {NrbfValue::Ref(makePoint(1, 2.0f)), NrbfValue::Null(), NrbfValue::Ref(makePoint(3, -4.0f))}});

    struct Field {
        std::string name;
        NrbfType type;
        NrbfValue value;
    };
    std::vector<Field> fields = {
        {"flag", NrbfType::Primitive(P::Boolean), NrbfValue::Of(Prim(P::Boolean, 1))},
        {"byte", NrbfType::Primitive(P::Byte), NrbfValue::Of(Prim(P::Byte, 0xFF))},
        {"letter", NrbfType::Primitive(P::Char), NrbfValue::Of(Prim(P::Char, 0x20AC))},
        {"money", NrbfType::Primitive(P::Decimal), NrbfValue::Of(decimal)},
        {"ratio", NrbfType::Primitive(P::Double),
         NrbfValue::Of(Prim(P::Double, std::bit_cast<std::uint64_t>(-0.25)))},
        {"small", NrbfType::Primitive(P::Int16), NrbfValue::Of(Prim(P::Int16, 0x8000))},
        {"count", NrbfType::Primitive(P::Int32), NrbfValue::Of(NrbfPrimitive::Int32(-7))},
        {"big", NrbfType::Primitive(P::Int64), NrbfValue::Of(Prim(P::Int64, 0x8000000000000001ull))},
        {"tiny", NrbfType::Primitive(P::SByte), NrbfValue::Of(Prim(P::SByte, 0x80))},
        {"speed", NrbfType::Primitive(P::Single),
         NrbfValue::Of(Prim(P::Single, std::bit_cast<std::uint32_t>(1.5f)))},
        {"span", NrbfType::Primitive(P::TimeSpan), NrbfValue::Of(Prim(P::TimeSpan, 600000000))},
        {"when", NrbfType::Primitive(P::DateTime), NrbfValue::Of(Prim(P::DateTime, 0x48D1E6A0B2C3D4E5ull))},
        {"u16", NrbfType::Primitive(P::UInt16), NrbfValue::Of(Prim(P::UInt16, 0xFFFF))},
        {"u32", NrbfType::Primitive(P::UInt32), NrbfValue::Of(Prim(P::UInt32, 0xFFFFFFFF))},
        {"u64", NrbfType::Primitive(P::UInt64), NrbfValue::Of(Prim(P::UInt64, ~0ull))},
        {"name", NrbfType::Of(NrbfBinaryType::String), NrbfValue::Ref(shared)},
        {"nothing", NrbfType::Of(NrbfBinaryType::String), NrbfValue::Null()},
        {"boxed", NrbfType::Of(NrbfBinaryType::Object), NrbfValue::Of(NrbfPrimitive::Int32(42))},
        {"where", NrbfType::Class("Tests.Point", lib), NrbfValue::Ref(makePoint(5, 6.0f))},
        {"objects", NrbfType::Of(NrbfBinaryType::ObjectArray), NrbfValue::Ref(objects)},
        {"strings", NrbfType::Of(NrbfBinaryType::StringArray), NrbfValue::Ref(strings)},
        {"ints", NrbfType::PrimitiveArray(P::Int32), NrbfValue::Ref(ints)},
        {"points", NrbfType::Class("Tests.Point[]", lib), NrbfValue::Ref(points)},
    };
    NrbfClass& rootObject = std::get<NrbfClass>(g.objects[root]);
    for (const Field& f : fields) {
        rootInfo->members.push_back({f.name, f.type});
        rootObject.values.push_back(f.value);
    }
    return g;
}

// A stream laid out the way other writers lay streams out, which ours never
// does: forward references, a cycle, a library record in front of a value,
// compressed runs of nulls, and junk after the end record.
inline std::vector<std::uint8_t> OtherWriterStream() {
    Bytes b;
    b.Header(1);
    b.Byte(4).Int32(1).String("Node").Int32(2).String("next").String(
        "items");                                             // SystemClassWithMembersAndTypes
    b.Byte(2).Byte(5);                                        // Object, ObjectArray
    b.Byte(9).Int32(3);                                       // next -> object 3, defined later
    b.Byte(9).Int32(4);                                       // items -> object 4, defined later
    b.Byte(1).Int32(3).Int32(1);                              // ClassWithId: object 3 is a Node too
    b.Byte(9).Int32(1);                                       //   next -> the root: a cycle
    b.Byte(10);                                               //   items -> null
    b.Byte(16).Int32(4).Int32(300);                           // object[300]
    b.Byte(13).Byte(2);                                       //   ObjectNullMultiple256: 2 nulls
    b.Byte(12).Int32(5).String("Lib");                        //   a library, then a value using it
    b.Byte(5).Int32(-6).String("Lib.Box").Int32(0).Int32(5);  //   ClassWithMembersAndTypes, no members
    b.Byte(14).Int32(297);                                    //   ObjectNullMultiple: 297 nulls
    b.End();
    b.Byte(0xEE).Byte(0xEE);
    for (int i = 0; i < 300; ++i) b.Byte(0);  // enough bytes to back the array's 300 slots
    return b.data;
}

// Compares a fuzzing seed with the committed file of that name, or rewrites
// the file when SH_WRITE_FUZZ_CORPUS=1 (after a deliberate format change).
inline void ExpectSeedFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::path file =
        std::filesystem::path(SH_TEST_DIR) / ".." / "fuzz" / "corpus" / "nrbf" / name;
    const char* rewrite = std::getenv("SH_WRITE_FUZZ_CORPUS");
    if (rewrite && std::string(rewrite) == "1") {
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> committed((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
    EXPECT_EQ(committed, bytes) << file << " is stale; rerun with SH_WRITE_FUZZ_CORPUS=1";
}

// True when both graphs have the same shape seen from the root: objects match
// one to one (so sharing and cycles must match too), whatever their indices.
inline bool SameGraph(const engine::NrbfGraph& a, const engine::NrbfGraph& b, std::string& why) {
    using namespace engine;
    std::map<std::size_t, std::size_t> pairs;
    std::map<std::size_t, std::size_t> reverse;
    std::vector<std::pair<std::size_t, std::size_t>> work{{a.root, b.root}};
    auto sameValue = [&](const NrbfValue& x, const NrbfValue& y) {
        if (x.kind != y.kind) return false;
        if (x.kind == NrbfValue::Kind::Primitive) return x.primitive == y.primitive;
        if (x.kind == NrbfValue::Kind::Object) work.emplace_back(x.object, y.object);
        return true;
    };
    while (!work.empty()) {
        auto [i, j] = work.back();
        work.pop_back();
        if (i >= a.objects.size() || j >= b.objects.size()) return why = "index out of range", false;
        auto known = pairs.find(i);
        if (known != pairs.end()) {
            if (known->second != j) return why = "sharing differs at object " + std::to_string(i), false;
            continue;
        }
        if (reverse.contains(j)) return why = "sharing differs at object " + std::to_string(j), false;
        pairs[i] = j;
        reverse[j] = i;
        const NrbfObject& x = a.objects[i];
        const NrbfObject& y = b.objects[j];
        if (x.index() != y.index()) return why = "object kinds differ", false;
        if (const auto* cx = std::get_if<NrbfClass>(&x)) {
            const auto& cy = std::get<NrbfClass>(y);
            if (!(*cx->info == *cy.info) || cx->values.size() != cy.values.size() ||
                cx->nested != cy.nested) {
                return why = "class " + cx->info->name + " differs", false;
            }
            for (std::size_t k = 0; k < cx->values.size(); ++k) {
                if (!sameValue(cx->values[k], cy.values[k]))
                    return why = "member " + cx->info->members[k].name, false;
            }
        } else if (const auto* sx = std::get_if<NrbfString>(&x)) {
            if (!(*sx == std::get<NrbfString>(y))) return why = "string " + sx->value, false;
        } else {
            const auto& ax = std::get<NrbfArray>(x);
            const auto& ay = std::get<NrbfArray>(y);
            if (!(ax.elementType == ay.elementType) || ax.elements.size() != ay.elements.size()) {
                return why = "array shape differs", false;
            }
            for (std::size_t k = 0; k < ax.elements.size(); ++k) {
                if (!sameValue(ax.elements[k], ay.elements[k]))
                    return why = "element " + std::to_string(k), false;
            }
        }
    }
    return true;
}

// The stream the writer makes of `graph`; a refusal fails the test.
inline std::vector<std::uint8_t> Encode(const engine::NrbfGraph& graph) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(engine::NrbfWriter::Write(graph, bytes, error)) << error;
    return bytes;
}

}  // namespace nrbftest
