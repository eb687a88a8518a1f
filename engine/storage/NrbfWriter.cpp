/*
 * Turns an object graph into one byte stream. An Emitter numbers the root, writes its record, then
 * drains a queue of objects that were referenced but not written in place; each record may queue
 * more. WriteObject picks the record by object kind, and class and array records pass their
 * non-primitive slots to WriteValue, which comes back to WriteObject for an object held in place.
 * A non-zero entry in ids_ marks an object as already placed or queued, which ends cycles and
 * prevents duplicates. Bytes gather in out_ and reach the caller only on success.
 */
#include "engine/storage/NrbfWriter.h"

#include <deque>
#include <limits>
#include <map>

#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfRecordType.h"

namespace engine {

namespace {

// Array lengths and member counts are written as signed 32-bit integers, so 2147483647 is the
// largest that survives the cast.
constexpr std::size_t kMaxCount = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());

// Holds the state of one stream. Ids, libraries and output are not reset, so an Emitter serves a
// single Run, and the graph it refers to must stay alive and unchanged meanwhile.
class Emitter {
  public:
    explicit Emitter(const NrbfGraph& graph) : graph_(graph), ids_(graph.objects.size(), 0) {}

    bool Run(std::vector<std::uint8_t>& bytes, std::string& error) {
        if (!WriteStream()) {
            error = error_;
            return false;
        }
        bytes = std::move(out_);
        return true;
    }

  private:
    bool Fail(const std::string& what) {
        error_ = what;
        return false;
    }

    // Objects and libraries draw from this one counter, so no two get the same number. The largest
    // int32 is never handed out, which keeps the increment from overflowing.
    bool NextId(std::int32_t& id) {
        if (nextId_ == std::numeric_limits<std::int32_t>::max())
            return Fail("too many objects for one stream");
        id = nextId_++;
        return true;
    }

    void Byte(std::uint8_t b) { out_.push_back(b); }
    void Record(NrbfRecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    // Int32(258) comes out as 02 01 00 00, and Int32(-1) as FF FF FF FF.
    void LittleEndian(std::uint64_t bits, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i) Byte(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    void Int32(std::int32_t v) { LittleEndian(static_cast<std::uint32_t>(v), 4); }
    // The length prefix counts bytes, not characters, and carries seven bits per byte, low group
    // first, with the high bit set while more follow: 300 gives AC 02. The do loop makes an empty
    // string still emit its single zero byte.
    bool String(const std::string& text) {
        if (text.size() > kMaxCount) return Fail("string too long for the format");
        auto length = static_cast<std::uint32_t>(text.size());
        do {
            std::uint8_t b = length & 0x7F;
            length >>= 7;
            Byte(length ? (b | 0x80) : b);
        } while (length);
        out_.insert(out_.end(), text.begin(), text.end());
        return true;
    }

    bool WriteStream() {
        if (graph_.root >= graph_.objects.size()) return Fail("the root index is out of range");
        std::int32_t rootId = 0;
        if (!NextId(rootId)) return false;
        // Set before any record is written, so a member that points back at the root becomes a
        // reference. With a fresh counter the root is 1; if its class needs a library, that takes
        // 2.
        ids_[graph_.root] = rootId;
        Record(NrbfRecordType::SerializedStreamHeader);
        Int32(rootId);
        Int32(-1);  // header id: the formatter writes -1 when there are no headers
        Int32(1);   // major version
        Int32(0);   // minor version
        if (!WriteObject(graph_.root)) return false;
        // WriteObject may append while the queue drains, and first in, first out keeps records in
        // order of first reference. depth_ is back at 0 on each turn, so a queued object starts
        // with the full nesting allowance.
        while (!queue_.empty()) {
            std::size_t next = queue_.front();
            queue_.pop_front();
            if (!WriteObject(next)) return false;
        }
        Record(NrbfRecordType::MessageEnd);
        return true;
    }

    // Writes the record of an object whose id is already assigned.
    bool WriteObject(std::size_t index) {
        const NrbfObject& object = graph_.objects[index];
        if (const auto* c = std::get_if<NrbfClass>(&object)) return WriteClass(index, *c);
        if (const auto* s = std::get_if<NrbfString>(&object)) {
            Record(NrbfRecordType::BinaryObjectString);
            Int32(ids_[index]);
            return String(s->value);
        }
        return WriteArray(index, std::get<NrbfArray>(object));
    }

    // Runs before the type's bytes are written. Either enum can hold a byte that no enumerator
    // names, and a Class type without a library would have no id to point at.
    bool CheckType(const NrbfType& type) {
        if (type.binaryType > NrbfBinaryType::PrimitiveArray) return Fail("bad binary type");
        bool primitive =
            type.binaryType == NrbfBinaryType::Primitive || type.binaryType == NrbfBinaryType::PrimitiveArray;
        if (primitive && !IsNrbfPrimitiveType(static_cast<std::uint8_t>(type.primitiveType))) {
            return Fail("bad primitive type");
        }
        if (type.binaryType == NrbfBinaryType::Class && type.library.empty()) {
            return Fail("class type " + type.className + " has no library");
        }
        return true;
    }

    // Must run before the caller starts its own record: BinaryLibrary is a whole record and would
    // otherwise land in the middle of the other one. The later libraries_.at lookups depend on it
    // and would throw if it had been skipped.
    bool EnsureLibrary(const std::string& name) {
        if (libraries_.contains(name)) return true;
        std::int32_t id = 0;
        if (!NextId(id)) return false;
        libraries_.emplace(name, id);
        Record(NrbfRecordType::BinaryLibrary);
        Int32(id);
        return String(name);
    }

    // Emits what follows the binary type code. String, Object, ObjectArray and StringArray need
    // nothing more.
    bool WriteTypeDetails(const NrbfType& type) {
        switch (type.binaryType) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                Byte(static_cast<std::uint8_t>(type.primitiveType));
                return true;
            case NrbfBinaryType::SystemClass:
                return String(type.className);
            case NrbfBinaryType::Class:
                if (!String(type.className)) return false;
                Int32(libraries_.at(type.library));
                return true;
            default:
                return true;
        }
    }

    bool WriteClass(std::size_t index, const NrbfClass& object) {
        if (!object.info) return Fail("object " + std::to_string(index) + " has no class metadata");
        const NrbfClassInfo& info = *object.info;
        // The value loop below indexes values by member position, so the two sizes must agree.
        if (object.values.size() != info.members.size()) {
            return Fail("class " + info.name + " has " + std::to_string(object.values.size()) +
                        " values for " + std::to_string(info.members.size()) + " members");
        }
        if (info.members.size() > kMaxCount) return Fail("class " + info.name + " has too many members");
        bool system = info.library.empty();
        if (!system && !EnsureLibrary(info.library)) return false;
        // All member types are checked and their libraries written here, while no byte of the
        // class record is out yet.
        for (const NrbfMemberInfo& member : info.members) {
            if (!CheckType(member.type)) return false;
            if (member.type.binaryType == NrbfBinaryType::Class && !EnsureLibrary(member.type.library))
                return false;
        }
        std::int32_t id = ids_[index];
        auto prior = FindWrittenMetadata(info);
        if (prior != 0) {
            Record(NrbfRecordType::ClassWithId);
            Int32(id);
            Int32(prior);
        } else {
            Record(system ? NrbfRecordType::SystemClassWithMembersAndTypes
                          : NrbfRecordType::ClassWithMembersAndTypes);
            Int32(id);
            if (!String(info.name)) return false;
            Int32(static_cast<std::int32_t>(info.members.size()));
            for (const NrbfMemberInfo& member : info.members) {
                if (!String(member.name)) return false;
            }
            // The type codes of all members come first, then the details of all members. For an
            // Int32 member followed by a String member that is 00 01, then 08 for the Int32 and
            // nothing for the String.
            for (const NrbfMemberInfo& member : info.members)
                Byte(static_cast<std::uint8_t>(member.type.binaryType));
            for (const NrbfMemberInfo& member : info.members) {
                if (!WriteTypeDetails(member.type)) return false;
            }
            if (!system) Int32(libraries_.at(info.library));
            // Recorded before the values are written, so a nested object of the same class inside
            // them can already use ClassWithId.
            writtenMetadata_.emplace_back(&info, id);
        }
        // A member declared Primitive is written as bare bytes, since the metadata already gives
        // its type; other members get a record of their own.
        for (std::size_t i = 0; i < info.members.size(); ++i) {
            const NrbfType& type = info.members[i].type;
            bool ok = type.binaryType == NrbfBinaryType::Primitive
                          ? WriteRawPrimitive(object.values[i], type.primitiveType, info.members[i].name)
                          : WriteValue(object.values[i]);
            if (!ok) return false;
        }
        return true;
    }

    // The id of an earlier record that carried the same metadata, or 0.
    std::int32_t FindWrittenMetadata(const NrbfClassInfo& info) const {
        for (const auto& [written, id] : writtenMetadata_) {
            // The pointer test settles shared metadata cheaply; the full comparison also joins
            // separate but equal copies.
            if (written == &info || *written == info) return id;
        }
        return 0;
    }

    // The type must match exactly, because raw bytes carry no code that would reveal a difference.
    // The where text names the culprit in the message.
    bool WriteRawPrimitive(const NrbfValue& value, NrbfPrimitiveType type, const std::string& where) {
        if (value.kind != NrbfValue::Kind::Primitive || value.primitive.type != type) {
            return Fail(where + " does not hold a primitive of its declared type");
        }
        return WritePrimitiveBits(value.primitive);
    }

    bool WritePrimitiveBits(const NrbfPrimitive& p) {
        if (!IsNrbfPrimitiveType(static_cast<std::uint8_t>(p.type))) return Fail("bad primitive type");
        if (p.type == NrbfPrimitiveType::Decimal) return String(p.decimalText);
        if (p.type == NrbfPrimitiveType::Char) return WriteChar(p.bits);
        std::size_t width = NrbfPrimitiveWidth(p.type);
        // Width 8 is tested first because shifting a 64-bit value by 64 is undefined. Bits above
        // the width must be zero, so an Int16 of -1 has to be held as 0xFFFF, not sign-extended.
        bool fits = width == 8 || (p.bits >> (8 * width)) == 0;
        if (!fits || (p.type == NrbfPrimitiveType::Boolean && p.bits > 1)) {
            return Fail("primitive value does not fit its type");
        }
        LittleEndian(p.bits, width);
        return true;
    }

    // Encodes one unit as one to three UTF-8 bytes: 0x41 gives 41, 0xE9 gives C3 A9, 0x20AC gives
    // E2 82 AC. Surrogates are refused, as UTF-8 has no encoding for half a pair.
    bool WriteChar(std::uint64_t unit) {
        if (unit > 0xFFFF || (unit >= 0xD800 && unit <= 0xDFFF))
            return Fail("character is not a UTF-16 code unit");
        if (unit < 0x80) {
            Byte(static_cast<std::uint8_t>(unit));
        } else if (unit < 0x800) {
            Byte(static_cast<std::uint8_t>(0xC0 | (unit >> 6)));
            Byte(static_cast<std::uint8_t>(0x80 | (unit & 0x3F)));
        } else {
            Byte(static_cast<std::uint8_t>(0xE0 | (unit >> 12)));
            Byte(static_cast<std::uint8_t>(0x80 | ((unit >> 6) & 0x3F)));
            Byte(static_cast<std::uint8_t>(0x80 | (unit & 0x3F)));
        }
        return true;
    }

    // Writes a slot that needs a record: null, a typed primitive, a reference, or the object
    // itself at its first use.
    bool WriteValue(const NrbfValue& value) {
        switch (value.kind) {
            case NrbfValue::Kind::Null:
                Record(NrbfRecordType::ObjectNull);
                return true;
            case NrbfValue::Kind::Primitive:
                Record(NrbfRecordType::MemberPrimitiveTyped);
                Byte(static_cast<std::uint8_t>(value.primitive.type));
                return WritePrimitiveBits(value.primitive);
            case NrbfValue::Kind::Object:
                break;
        }
        if (value.object >= graph_.objects.size()) return Fail("reference to object index out of range");
        std::size_t index = value.object;
        // Also taken for an object that is still being written further up the call chain, which is
        // how a cycle ends.
        if (ids_[index] != 0) return WriteReference(ids_[index]);
        const NrbfObject& object = graph_.objects[index];
        const auto* c = std::get_if<NrbfClass>(&object);
        bool inPlace = (c && c->nested) || std::holds_alternative<NrbfString>(object);
        std::int32_t id = 0;
        if (!NextId(id)) return false;
        // Past the reader's nesting limit an object goes to the top level
        // instead: the file stays readable and means the same.
        if (!inPlace || depth_ >= NrbfReader::kMaxNesting) {
            // The id is fixed now because the reference goes out before the object's record does.
            ids_[index] = id;
            queue_.push_back(index);
            return WriteReference(id);
        }
        // Assigned before the recursion so that the object's own members can refer to it. With 7
        // as the next number, a nested class becomes -7 and a string 7; later references repeat
        // the signed value.
        ids_[index] = c ? -id : id;  // the formatter numbers value types below zero
        ++depth_;
        bool ok = WriteObject(index);
        --depth_;
        return ok;
    }

    bool WriteReference(std::int32_t id) {
        Record(NrbfRecordType::MemberReference);
        Int32(id);
        return true;
    }

    // Covers four record layouts, chosen by element type. An empty array ends after its header.
    bool WriteArray(std::size_t index, const NrbfArray& array) {
        const NrbfType& type = array.elementType;
        if (!CheckType(type)) return false;
        if (array.elements.size() > kMaxCount) return Fail("array too long for the format");
        // Has to precede the switch, where the array record begins.
        if (type.binaryType == NrbfBinaryType::Class && !EnsureLibrary(type.library)) return false;
        auto length = static_cast<std::int32_t>(array.elements.size());
        switch (type.binaryType) {
            case NrbfBinaryType::Object:
                Record(NrbfRecordType::ArraySingleObject);
                Int32(ids_[index]);
                Int32(length);
                break;
            case NrbfBinaryType::String:
                Record(NrbfRecordType::ArraySingleString);
                Int32(ids_[index]);
                Int32(length);
                break;
            case NrbfBinaryType::Primitive:
                Record(NrbfRecordType::ArraySinglePrimitive);
                Int32(ids_[index]);
                Int32(length);
                Byte(static_cast<std::uint8_t>(type.primitiveType));
                break;
            // Takes SystemClass, Class and the three array element types, which have no short
            // record and must spell out their type.
            default:
                Record(NrbfRecordType::BinaryArray);
                Int32(ids_[index]);
                Byte(kNrbfBinaryArraySingle);
                Int32(1);  // rank
                Int32(length);
                Byte(static_cast<std::uint8_t>(type.binaryType));
                if (!WriteTypeDetails(type)) return false;
                break;
        }
        for (const NrbfValue& element : array.elements) {
            bool ok = type.binaryType == NrbfBinaryType::Primitive
                          ? WriteRawPrimitive(element, type.primitiveType, "an array element")
                          : WriteValue(element);
            if (!ok) return false;
        }
        return true;
    }

    // Not owned; writtenMetadata_ also points into it.
    const NrbfGraph& graph_;
    std::vector<std::int32_t> ids_;  // per object index; 0 until the object gets its id
    std::deque<std::size_t> queue_;  // referenced objects waiting for their top-level record
    std::map<std::string, std::int32_t> libraries_;
    std::vector<std::pair<const NrbfClassInfo*, std::int32_t>> writtenMetadata_;
    std::vector<std::uint8_t> out_;
    // Starts at 1 because 0 means "no id yet" in ids_ and "no match" from FindWrittenMetadata.
    std::int32_t nextId_ = 1;
    // Number of in-place objects currently open around the write position.
    int depth_ = 0;
    std::string error_;
};

}  // namespace

bool NrbfWriter::Write(const NrbfGraph& graph, std::vector<std::uint8_t>& bytes, std::string& error) {
    return Emitter(graph).Run(bytes, error);
}

}  // namespace engine
