/*
 * Turns a .NET binary stream into an NrbfGraph in one forward pass followed by a fix-up pass.
 * After the header, each top-level record adds an object to the graph and maps its stream id to
 * its graph index; class members and array elements may in turn hold further records written in
 * place. References to ids not yet seen are queued and patched once the end record is reached, and
 * only then is the root looked up. The first error stops the parse, and its text carries a byte
 * offset.
 */
#include "engine/storage/NrbfReader.h"

#include <algorithm>
#include <unordered_map>

#include "engine/storage/NrbfInput.h"
#include "engine/storage/NrbfRecordType.h"

namespace engine {

namespace {

// The highest type code accepted; larger bytes are refused before they are cast to the enum.
constexpr std::uint8_t kLastBinaryType = static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray);

// Holds the state of a single parse. Run moves the graph out at the end, so a parser serves one
// input only.
class Parser {
  public:
    // The slot budget starts at the input's size in bytes; CheckLength spends it.
    explicit Parser(std::span<const std::uint8_t> bytes) : in_(bytes), slotBudget_(bytes.size()) {}

    // The caller's graph is assigned only on success, so a failed parse leaves it as it was; error
    // is likewise written only on failure.
    bool Run(NrbfGraph& graph, std::string& error) {
        bool ok = ReadStream();
        if (!ok) {
            error = error_;
            return false;
        }
        graph = std::move(graph_);
        return true;
    }

  private:
    // A member or element that names an object by id before or after the
    // object's own record; filled in once every record has been read.
    struct PendingReference {
        // Graph index of the class or array that holds the reference. An index stays right while
        // the object list grows, where a pointer would not.
        std::size_t owner;
        // Position in the owner's values or elements.
        std::size_t slot;
        std::int32_t id;
        // Where the reference record began, kept for the error text, since the cursor is far past
        // it by the time a missing id is noticed.
        std::size_t offset;
    };

    // The result is false in every case, so a caller can record the error and leave in one return
    // statement.
    bool FailAt(std::size_t offset, const std::string& what) {
        error_ = what + " at byte " + std::to_string(offset);
        return false;
    }
    // A failed read leaves the cursor in place, so the offset reported here is the start of the
    // item that could not be read.
    bool Fail(const std::string& what) { return FailAt(in_.Offset(), what); }
    bool Truncated(const char* what) { return Fail(std::string("input ends inside ") + what); }

    // Reads records until the end record. A library record only fills the name table; the others
    // allowed here each add an object.
    bool ReadStream() {
        std::int32_t rootId = 0;
        if (!ReadHeader(rootId)) return false;
        for (;;) {
            std::size_t offset = in_.Offset();
            std::uint8_t code = 0;
            if (!in_.ReadByte(code)) return Truncated("the record list (no end record)");
            auto type = static_cast<NrbfRecordType>(code);
            if (type == NrbfRecordType::MessageEnd) break;
            if (type == NrbfRecordType::BinaryLibrary) {
                if (!ReadLibrary()) return false;
                continue;
            }
            std::size_t index = 0;
            if (!IsObjectRecord(type)) {
                return FailAt(offset,
                              "record type " + std::to_string(code) + " cannot stand at the top level");
            }
            if (!ReadObjectRecord(type, false, index)) return false;
        }
        // This has to wait for the last record: a reference may name an object that comes later,
        // and the slots to patch exist only once their owners are complete.
        if (!ResolveReferences()) return false;
        auto root = objects_.find(rootId);
        // Offset 1 is where the root id stands, right after the header's type byte.
        if (root == objects_.end())
            return FailAt(1, "the root object " + std::to_string(rootId) + " is missing");
        graph_.root = root->second;
        return true;
    }

    // Lists the records that may stand on their own. Nulls, references and typed primitives make
    // sense only inside a class or an array, so they give false, as do unknown codes.
    static bool IsObjectRecord(NrbfRecordType type) {
        switch (type) {
            case NrbfRecordType::ClassWithId:
            case NrbfRecordType::SystemClassWithMembersAndTypes:
            case NrbfRecordType::ClassWithMembersAndTypes:
            case NrbfRecordType::BinaryObjectString:
            case NrbfRecordType::BinaryArray:
            case NrbfRecordType::ArraySinglePrimitive:
            case NrbfRecordType::ArraySingleObject:
            case NrbfRecordType::ArraySingleString:
                return true;
            default:
                return false;
        }
    }

    // The header takes 17 bytes: the type byte and four 32-bit integers. Only the root id is
    // handed on; the header id is read to move past it and is not checked.
    bool ReadHeader(std::int32_t& rootId) {
        std::uint8_t code = 0;
        std::int32_t headerId = 0, major = 0, minor = 0;
        if (!in_.ReadByte(code)) return Truncated("the stream header");
        if (code != static_cast<std::uint8_t>(NrbfRecordType::SerializedStreamHeader)) {
            return FailAt(0, "not a binary object stream (no stream header)");
        }
        if (!in_.ReadInt32(rootId) || !in_.ReadInt32(headerId) || !in_.ReadInt32(major) ||
            !in_.ReadInt32(minor)) {
            return Truncated("the stream header");
        }
        if (major != 1 || minor != 0) {
            return Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
        }
        return true;
    }

    // Library ids have their own table, so a library and an object may carry the same number. A
    // repeated id is an error, which keeps names already copied into class metadata consistent
    // with the table.
    bool ReadLibrary() {
        std::size_t offset = in_.Offset();
        std::int32_t id = 0;
        std::string name;
        if (!in_.ReadInt32(id) || !in_.ReadString(name)) return Truncated("a library record");
        if (id == 0) return FailAt(offset, "library id 0");
        if (name.empty()) return FailAt(offset, "library " + std::to_string(id) + " has no name");
        if (!libraries_.emplace(id, std::move(name)).second) {
            return FailAt(offset, "library id " + std::to_string(id) + " is defined twice");
        }
        return true;
    }

    // Looks only at libraries read so far, so a library record has to come before the first class
    // or type that names it.
    bool LibraryName(std::int32_t id, std::size_t offset, std::string& out) {
        auto it = libraries_.find(id);
        if (it == libraries_.end()) return FailAt(offset, "unknown library " + std::to_string(id));
        out = it->second;
        return true;
    }

    bool ReadObjectId(std::int32_t& id, const char* record) {
        if (!in_.ReadInt32(id)) return Truncated(record);
        // The id has just been consumed, so four bytes back is where it began.
        if (id == 0) return FailAt(in_.Offset() - 4, "object id 0");
        return true;
    }

    // Classes, strings and arrays share one id space. emplace does not replace an existing entry,
    // so a duplicate is noticed without disturbing the first object.
    bool Register(std::int32_t id, std::size_t index, std::size_t offset) {
        if (!objects_.emplace(id, index).second) {
            return FailAt(offset, "object id " + std::to_string(id) + " is defined twice");
        }
        return true;
    }

    // Reads the record whose type byte was just consumed and adds its object to the graph.
    bool ReadObjectRecord(NrbfRecordType type, bool nested, std::size_t& index) {
        // Each object written in place recurses through ReadValue, so the limit bounds the call
        // stack. Top-level records do not count towards it.
        if (nested && ++depth_ > NrbfReader::kMaxNesting) return Fail("records nested too deeply");
        bool ok = false;
        switch (type) {
            case NrbfRecordType::ClassWithId:
                ok = ReadClassWithId(nested, index);
                break;
            case NrbfRecordType::SystemClassWithMembersAndTypes:
                ok = ReadClassWithTypes(true, nested, index);
                break;
            case NrbfRecordType::ClassWithMembersAndTypes:
                ok = ReadClassWithTypes(false, nested, index);
                break;
            case NrbfRecordType::BinaryObjectString:
                ok = ReadStringObject(index);
                break;
            case NrbfRecordType::ArraySingleObject:
                ok = ReadSingleArray(NrbfType::Of(NrbfBinaryType::Object), index);
                break;
            case NrbfRecordType::ArraySingleString:
                ok = ReadSingleArray(NrbfType::Of(NrbfBinaryType::String), index);
                break;
            case NrbfRecordType::ArraySinglePrimitive:
                ok = ReadPrimitiveArray(index);
                break;
            case NrbfRecordType::BinaryArray:
                ok = ReadBinaryArray(index);
                break;
            default:
                ok = Fail("record type " + std::to_string(static_cast<int>(type)) + " is not an object");
                break;
        }
        // Depth counts the records open at the moment, not all those seen: two in-place siblings
        // both sit at the same depth. The early return above skips this, which does no harm
        // because the parse ends there.
        if (nested) --depth_;
        return ok;
    }

    // Reads a class record that brings its own metadata, then the member values. The metadata
    // comes in separate runs: all names, all type codes, then the details of those types that have
    // them, which is why there are three loops. A system class has no library id and its library
    // stays empty.
    bool ReadClassWithTypes(bool system, bool nested, std::size_t& index) {
        std::size_t offset = in_.Offset();
        const char* record = "a class record";
        auto info = std::make_shared<NrbfClassInfo>();
        std::int32_t id = 0, memberCount = 0;
        if (!ReadObjectId(id, record)) return false;
        if (!in_.ReadString(info->name)) return Truncated(record);
        if (!in_.ReadInt32(memberCount)) return Truncated(record);
        // Each member costs at least a name length and a type byte.
        if (memberCount < 0 || static_cast<std::size_t>(memberCount) > in_.Remaining() / 2) {
            return Fail("member count " + std::to_string(memberCount) + " does not fit the input");
        }
        info->members.resize(static_cast<std::size_t>(memberCount));
        for (auto& member : info->members) {
            if (!in_.ReadString(member.name)) return Truncated("member names");
        }
        for (auto& member : info->members) {
            std::uint8_t code = 0;
            if (!in_.ReadByte(code)) return Truncated("member types");
            if (code > kLastBinaryType) return Fail("bad member type code " + std::to_string(code));
            member.type.binaryType = static_cast<NrbfBinaryType>(code);
        }
        for (auto& member : info->members) {
            if (!ReadTypeDetails(member.type)) return false;
        }
        if (!system) {
            std::int32_t libraryId = 0;
            std::size_t libraryOffset = in_.Offset();
            if (!in_.ReadInt32(libraryId)) return Truncated(record);
            if (!LibraryName(libraryId, libraryOffset, info->library)) return false;
        }
        // The metadata is stored before the values are read, so a member written in place may
        // already be of this same class, as in a linked list, and refer to it by this id.
        if (!metadata_.emplace(id, info).second) {
            return FailAt(offset, "object id " + std::to_string(id) + " is defined twice");
        }
        return ReadClassBody(id, offset, std::move(info), nested, index);
    }

    // Reads an object that borrows the metadata of an earlier one. Both then share one
    // NrbfClassInfo, which is why it is held as const.
    bool ReadClassWithId(bool nested, std::size_t& index) {
        std::size_t offset = in_.Offset();
        std::int32_t id = 0, metadataId = 0;
        if (!ReadObjectId(id, "a class record")) return false;
        if (!in_.ReadInt32(metadataId)) return Truncated("a class record");
        // Only a record that carries member names and types can be pointed at,
        // and only once it has been read.
        auto it = metadata_.find(metadataId);
        if (it == metadata_.end())
            return FailAt(offset, "unknown class metadata " + std::to_string(metadataId));
        return ReadClassBody(id, offset, it->second, nested, index);
    }

    // The part common to both kinds of class record. Offset is where the object's id stands, used
    // if that id turns out to be taken.
    bool ReadClassBody(std::int32_t id, std::size_t offset, std::shared_ptr<const NrbfClassInfo> info,
                       bool nested, std::size_t& index) {
        // Every member value is at least one byte long.
        if (info->members.size() > in_.Remaining()) return Truncated("member values");
        NrbfClass object;
        object.nested = nested;
        object.info = info;
        // The object is added and registered before its values are read, so that a member can
        // refer back to it and form a cycle.
        index = graph_.Add(std::move(object));
        if (!Register(id, index, offset)) return false;
        // Values are collected in a local vector because reading a member may add objects to the
        // graph and move the whole list in memory. A reference to this object held across the loop
        // would dangle, so it is looked up again by index at the end.
        std::vector<NrbfValue> values;
        values.reserve(info->members.size());
        for (std::size_t slot = 0; slot < info->members.size(); ++slot) {
            const NrbfType& type = info->members[slot].type;
            NrbfValue value;
            // A member declared primitive is stored as bare bytes with no record type in front;
            // anything else starts with a record type byte.
            if (type.binaryType == NrbfBinaryType::Primitive) {
                if (!ReadRawPrimitive(type.primitiveType, value)) return false;
            } else {
                // ReadValue needs somewhere to put a run length, but with inArray false it refuses
                // runs, so this stays 0.
                std::size_t nullRun = 0;
                if (!ReadValue(index, slot, false, value, nullRun)) return false;
            }
            values.push_back(std::move(value));
        }
        std::get<NrbfClass>(graph_.objects[index]).values = std::move(values);
        return true;
    }

    // The extra information that follows some binary type codes.
    bool ReadTypeDetails(NrbfType& type) {
        switch (type.binaryType) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                return ReadPrimitiveTypeCode(type.primitiveType);
            case NrbfBinaryType::SystemClass:
                if (!in_.ReadString(type.className)) return Truncated("a member's class name");
                return true;
            case NrbfBinaryType::Class: {
                std::int32_t libraryId = 0;
                if (!in_.ReadString(type.className)) return Truncated("a member's class name");
                // Taken after the class name, so an unknown library is reported at its id and not
                // at the name.
                std::size_t offset = in_.Offset();
                if (!in_.ReadInt32(libraryId)) return Truncated("a member's class library");
                return LibraryName(libraryId, offset, type.library);
            }
            case NrbfBinaryType::String:
            case NrbfBinaryType::Object:
            case NrbfBinaryType::ObjectArray:
            case NrbfBinaryType::StringArray:
                return true;
        }
        return Fail("bad binary type");
    }

    bool ReadPrimitiveTypeCode(NrbfPrimitiveType& out) {
        std::uint8_t code = 0;
        if (!in_.ReadByte(code)) return Truncated("a primitive type code");
        if (!IsNrbfPrimitiveType(code)) return Fail("bad primitive type code " + std::to_string(code));
        out = static_cast<NrbfPrimitiveType>(code);
        return true;
    }

    // Reads a value with no type code of its own. Characters and decimals have their own
    // encodings; the rest are fixed-width little-endian integers or bit patterns, so one path
    // serves them all.
    bool ReadRawPrimitive(NrbfPrimitiveType type, NrbfValue& out) {
        NrbfPrimitive p;
        p.type = type;
        std::size_t width = NrbfPrimitiveWidth(type);
        if (type == NrbfPrimitiveType::Char) {
            if (!in_.ReadChar(p.bits)) return Fail("bad or truncated character");
        } else if (type == NrbfPrimitiveType::Decimal) {
            if (!in_.ReadString(p.decimalText)) return Truncated("a decimal");
        } else {
            if (!in_.ReadLittleEndian(width, p.bits)) return Truncated("a primitive value");
            // Keeps the rule that a Boolean's bits are 0 or 1, on which comparing primitives by
            // their bits relies.
            if (type == NrbfPrimitiveType::Boolean && p.bits > 1) {
                return FailAt(in_.Offset() - 1, "boolean that is neither 0 nor 1");
            }
        }
        out = NrbfValue::Of(std::move(p));
        return true;
    }

    // A value in a member or element of a non-primitive type: a null, a typed
    // primitive, a reference, or an object written in place. Library records
    // may come first. In arrays a run of nulls may stand for several elements.
    bool ReadValue(std::size_t owner, std::size_t slot, bool inArray, NrbfValue& out, std::size_t& nullRun) {
        std::uint8_t code = 0;
        std::size_t offset = 0;
        for (;;) {
            offset = in_.Offset();
            if (!in_.ReadByte(code)) return Truncated("a member value");
            // The loop lets library records pass, as they define a name and are not the value
            // itself. The offset is taken anew each round so that errors point at the value's own
            // record.
            if (code != static_cast<std::uint8_t>(NrbfRecordType::BinaryLibrary)) break;
            if (!ReadLibrary()) return false;
        }
        auto type = static_cast<NrbfRecordType>(code);
        switch (type) {
            case NrbfRecordType::ObjectNull:
                out = NrbfValue::Null();
                return true;
            case NrbfRecordType::ObjectNullMultiple256:
            case NrbfRecordType::ObjectNullMultiple: {
                // A class has one value per member, so a run covering several has no place there.
                if (!inArray) return FailAt(offset, "a run of nulls outside an array");
                if (type == NrbfRecordType::ObjectNullMultiple256) {
                    std::uint8_t count = 0;
                    if (!in_.ReadByte(count)) return Truncated("a run of nulls");
                    // The short form keeps its count in one byte and so covers at most 255
                    // elements; the long form below uses a signed 32-bit count.
                    nullRun = count;
                } else {
                    std::int32_t count = 0;
                    if (!in_.ReadInt32(count)) return Truncated("a run of nulls");
                    if (count < 0) return FailAt(offset, "negative run of nulls");
                    nullRun = static_cast<std::size_t>(count);
                }
                // AddArray takes a run length of 0 to mean one ordinary value, so an empty run
                // would wrongly fill a slot if it were let through.
                if (nullRun == 0) return FailAt(offset, "empty run of nulls");
                out = NrbfValue::Null();
                return true;
            }
            case NrbfRecordType::MemberReference: {
                std::int32_t id = 0;
                if (!in_.ReadInt32(id)) return Truncated("a reference");
                // An id already registered is resolved at once, even if its object is still being
                // read, as with a member that points to its own owner.
                auto known = objects_.find(id);
                if (known != objects_.end()) {
                    out = NrbfValue::Ref(known->second);
                } else {
                    pending_.push_back({owner, slot, id, offset});
                    // Index 0 is only a placeholder. ResolveReferences overwrites it, or the parse
                    // fails and the graph is not handed out.
                    out = NrbfValue::Ref(0);
                }
                return true;
            }
            case NrbfRecordType::MemberPrimitiveTyped: {
                // The type code travels with the value here, because the declared type, such as
                // Object, does not tell which primitive it is.
                NrbfPrimitiveType primitive{};
                return ReadPrimitiveTypeCode(primitive) && ReadRawPrimitive(primitive, out);
            }
            case NrbfRecordType::ClassWithId:
            case NrbfRecordType::SystemClassWithMembersAndTypes:
            case NrbfRecordType::ClassWithMembersAndTypes:
            // Arrays are not among the records accepted in place, so a member that holds one has
            // to refer to it by id.
            case NrbfRecordType::BinaryObjectString: {
                std::size_t index = 0;
                if (!ReadObjectRecord(type, true, index)) return false;
                out = NrbfValue::Ref(index);
                return true;
            }
            default:
                return FailAt(offset, "record type " + std::to_string(code) + " cannot be a member value");
        }
    }

    // Adds the string as a graph object of its own, so several members can refer to the same one
    // by id.
    bool ReadStringObject(std::size_t& index) {
        std::size_t offset = in_.Offset();
        std::int32_t id = 0;
        NrbfString text;
        if (!ReadObjectId(id, "a string record")) return false;
        if (!in_.ReadString(text.value)) return Truncated("a string record");
        index = graph_.Add(std::move(text));
        return Register(id, index, offset);
    }

    // The id and length that open the three single-array records. BinaryArray has its shape and
    // rank between the two and so reads them itself.
    bool ReadArrayHeader(std::int32_t& id, std::size_t& length, const char* record) {
        std::int32_t count = 0;
        if (!ReadObjectId(id, record)) return false;
        if (!in_.ReadInt32(count)) return Truncated(record);
        return CheckLength(count, length);
    }

    // Elements other than runs of nulls cost at least a byte each; the budget
    // (the input's size, shared by every array) keeps runs of nulls from
    // turning a few bytes into a huge allocation.
    bool CheckLength(std::int32_t count, std::size_t& length) {
        // With a 100-byte input, an array of 60 leaves a budget of 40, so a later one of 50 is
        // refused even if it is all nulls.
        if (count < 0 || static_cast<std::size_t>(count) > slotBudget_) {
            return Fail("array length " + std::to_string(count) + " does not fit the input");
        }
        length = static_cast<std::size_t>(count);
        slotBudget_ -= length;
        return true;
    }

    // These records carry no element type; the record type implies it and the caller passes it in.
    bool ReadSingleArray(NrbfType elementType, std::size_t& index) {
        std::size_t offset = in_.Offset();
        std::int32_t id = 0;
        std::size_t length = 0;
        if (!ReadArrayHeader(id, length, "an array record")) return false;
        return AddArray(id, offset, std::move(elementType), length, index);
    }

    bool ReadPrimitiveArray(std::size_t& index) {
        std::size_t offset = in_.Offset();
        std::int32_t id = 0;
        std::size_t length = 0;
        NrbfType elementType = NrbfType::Of(NrbfBinaryType::Primitive);
        if (!ReadArrayHeader(id, length, "an array record")) return false;
        // The element type comes after the length, the reverse of what AddArray's parameters may
        // suggest.
        if (!ReadPrimitiveTypeCode(elementType.primitiveType)) return false;
        return AddArray(id, offset, std::move(elementType), length, index);
    }

    bool ReadBinaryArray(std::size_t& index) {
        std::size_t offset = in_.Offset();
        const char* record = "an array record";
        std::int32_t id = 0, rank = 0, count = 0;
        std::uint8_t shape = 0, code = 0;
        if (!ReadObjectId(id, record)) return false;
        if (!in_.ReadByte(shape) || !in_.ReadInt32(rank)) return Truncated(record);
        // This shape has no lower bounds in the record, and rank 1 means exactly one length
        // follows, so the reads below match the layout only after this check.
        if (shape != kNrbfBinaryArraySingle || rank != 1) {
            return FailAt(offset, "only one-dimensional zero-based arrays are supported");
        }
        if (!in_.ReadInt32(count)) return Truncated(record);
        std::size_t length = 0;
        if (!CheckLength(count, length)) return false;
        if (!in_.ReadByte(code)) return Truncated(record);
        if (code > kLastBinaryType) return Fail("bad element type code " + std::to_string(code));
        NrbfType elementType = NrbfType::Of(static_cast<NrbfBinaryType>(code));
        if (!ReadTypeDetails(elementType)) return false;
        return AddArray(id, offset, std::move(elementType), length, index);
    }

    // Adds and registers the array before reading its elements, for the same reasons as
    // ReadClassBody, and fills it from a local vector at the end. The length must already have
    // passed CheckLength.
    bool AddArray(std::int32_t id, std::size_t offset, NrbfType elementType, std::size_t length,
                  std::size_t& index) {
        bool primitive = elementType.binaryType == NrbfBinaryType::Primitive;
        // The lower limit of 1 keeps the division below from dividing by zero. With a width of 4
        // and 40 bytes left, at most 10 elements pass.
        std::size_t width =
            primitive ? std::max<std::size_t>(1, NrbfPrimitiveWidth(elementType.primitiveType)) : 1;
        if (primitive && length > in_.Remaining() / width) return Truncated("array elements");
        NrbfArray array;
        array.elementType = elementType;
        index = graph_.Add(std::move(array));
        if (!Register(id, index, offset)) return false;
        std::vector<NrbfValue> elements;
        // Reserves no more than the remaining bytes could fill one by one; a run of nulls may
        // still grow the vector up to the checked length.
        elements.reserve(std::min(length, in_.Remaining()));
        while (elements.size() < length) {
            NrbfValue value;
            std::size_t nullRun = 0;
            if (primitive) {
                if (!ReadRawPrimitive(elementType.primitiveType, value)) return false;
            } else {
                std::size_t runOffset = in_.Offset();
                if (!ReadValue(index, elements.size(), true, value, nullRun)) return false;
                // The subtraction cannot wrap, because the loop runs only while there are fewer
                // elements than length.
                if (nullRun > length - elements.size())
                    return FailAt(runOffset, "run of nulls past the array's end");
            }
            // A run length of 0 stands for the single value just read. For length 5, one string
            // and then a run of 4 nulls grows the vector to 1 and then to 5, which ends the loop.
            elements.resize(elements.size() + std::max<std::size_t>(nullRun, 1), value);
        }
        std::get<NrbfArray>(graph_.objects[index]).elements = std::move(elements);
        return true;
    }

    // Usable only after the owner has received its values; until then its vector is empty and the
    // index would be out of range. Owners are classes or arrays, so std::get holds for what is not
    // a class.
    NrbfValue& Slot(std::size_t owner, std::size_t slot) {
        NrbfObject& object = graph_.objects[owner];
        if (auto* c = std::get_if<NrbfClass>(&object)) return c->values[slot];
        return std::get<NrbfArray>(object).elements[slot];
    }

    // Patches each queued slot with the graph index its id ended up with. One id that no record
    // defined fails the whole parse.
    bool ResolveReferences() {
        for (const PendingReference& ref : pending_) {
            auto it = objects_.find(ref.id);
            if (it == objects_.end()) {
                return FailAt(ref.offset, "reference to missing object " + std::to_string(ref.id));
            }
            Slot(ref.owner, ref.slot) = NrbfValue::Ref(it->second);
        }
        return true;
    }

    NrbfInput in_;
    NrbfGraph graph_;
    std::unordered_map<std::int32_t, std::string> libraries_;
    std::unordered_map<std::int32_t, std::size_t> objects_;  // object id -> index in graph_
    // Keyed by the id of the object that introduced the class; records without their own metadata
    // look it up here.
    std::unordered_map<std::int32_t, std::shared_ptr<const NrbfClassInfo>> metadata_;
    std::vector<PendingReference> pending_;
    // Array slots that may still be claimed, over the whole input.
    std::size_t slotBudget_;
    int depth_ = 0;
    std::string error_;
};

}  // namespace

// Builds a fresh parser for each call, so no ids, budget or error text carry over from one input
// to the next.
bool NrbfReader::Read(std::span<const std::uint8_t> bytes, NrbfGraph& graph, std::string& error) {
    return Parser(bytes).Run(graph, error);
}

}  // namespace engine
