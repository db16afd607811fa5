/*
 * Converts a SaveData to and from its NRBF byte stream. Both directions walk the kSaveMembers
 * table and reach the fields through VisitSaveMember, so names, kinds and order come from one
 * place. The encoder writes the class record with scalars inline and arrays as numbered
 * references, then the arrays themselves. Both decoding functions go through Decode, which checks
 * the input size and runs a SaveDecoder; the class record must come before the arrays, because its
 * references tell which member an array belongs to. The first error stops the decoding, and the
 * reader keeps its offset and reason.
 */
#include "game/save/save_codec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <type_traits>

#include "game/save/nrbf_reader.h"
#include "game/save/nrbf_writer.h"
#include "game/save/save_members.h"

namespace snaptongue {
namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

constexpr std::string_view kClassName = "SaveData";
// The encoder writes these ids; the decoder compares the ids within a file with one another and
// does not expect these numbers. This one has to equal the RootId of a default
// SerializationHeader, or ReadClass would refuse the encoder's own output.
constexpr int32_t kRootObjectId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kFirstArrayId = 3;
// The size of libraries_; ReadLibrary refuses a ninth record before it would write past the end.
constexpr int kMaxLibraries = 8;

// How a member kind appears in the class record. For an array kind, primitiveType is the type of
// its elements.
struct WireType {
    BinaryType binaryType;
    PrimitiveType primitiveType;
};

// Used by both the encoder and the decoder's type checks, so what is written and what is accepted
// agree. The return after the switch is reached just for a value outside the listed kinds.
constexpr WireType WireTypeOf(SaveMemberKind kind) {
    switch (kind) {
        case SaveMemberKind::Single:
            return {BinaryType::Primitive, PrimitiveType::Single};
        case SaveMemberKind::Int32:
            return {BinaryType::Primitive, PrimitiveType::Int32};
        case SaveMemberKind::Boolean:
            return {BinaryType::Primitive, PrimitiveType::Boolean};
        case SaveMemberKind::DateTime:
            return {BinaryType::Primitive, PrimitiveType::DateTime};
        case SaveMemberKind::BooleanArray:
            return {BinaryType::PrimitiveArray, PrimitiveType::Boolean};
        case SaveMemberKind::Int32Array:
            return {BinaryType::PrimitiveArray, PrimitiveType::Int32};
    }
    return {BinaryType::Primitive, PrimitiveType::Int32};
}

// Derives the encoder's member list from kSaveMembers at compile time. The offset fields, which
// the decoder uses for error positions, keep their defaults.
constexpr std::array<nrbf::MemberInfo, kSaveMemberCount> MakeWireMembers() {
    std::array<nrbf::MemberInfo, kSaveMemberCount> members{};
    for (int i = 0; i < kSaveMemberCount; ++i) {
        members[i].name = kSaveMembers[i].name;
        members[i].binaryType = WireTypeOf(kSaveMembers[i].kind).binaryType;
        members[i].primitiveType = WireTypeOf(kSaveMembers[i].kind).primitiveType;
    }
    return members;
}

constexpr std::array<nrbf::MemberInfo, kSaveMemberCount> kWireMembers = MakeWireMembers();

// Bytes a member's value takes inside the class record. An array counts as its 5-byte reference
// here; FixedEncodedSize adds the array record separately.
constexpr std::size_t ValueSize(SaveMemberKind kind) {
    switch (kind) {
        case SaveMemberKind::Single:
        case SaveMemberKind::Int32:
            return 4;
        case SaveMemberKind::Boolean:
            return 1;
        case SaveMemberKind::DateTime:
            return 8;
        case SaveMemberKind::BooleanArray:
        case SaveMemberKind::Int32Array:
            return nrbf::Writer::kMemberReferenceSize;
    }
    return 0;
}

// Everything but the library name.
constexpr std::size_t FixedEncodedSize() {
    using W = nrbf::Writer;
    // After the 17 header bytes, the library record has a type byte and a 4-byte LibraryId; its
    // name is left to the caller to add.
    std::size_t size = W::kSerializationHeaderSize + 1 + 4;    // header, library
    // Type byte, ObjectId, class name, member count and LibraryId: 1 + 4 + 9 + 4 + 4 = 22 bytes,
    // the 9 being the length prefix and the 8 letters of the name.
    size += 1 + 4 + W::StringSize(kClassName.size()) + 4 + 4;  // class record
    for (const SaveMember& m : kSaveMembers) {
        // Two type bytes for every member, since each kind maps to Primitive or PrimitiveArray and
        // both carry a primitive type. An Int32 with an 8-byte name takes 9 + 2 + 4 = 15 bytes.
        size += W::StringSize(m.name.size()) + 1 + 1 + ValueSize(m.kind);  // name, types, value
        // Ten Booleans make a record of 10 + 10 = 20 bytes, ten Int32 values one of 10 + 40 = 50.
        if (m.kind == SaveMemberKind::BooleanArray)
            size += W::ArraySinglePrimitiveSize(m.arrayLength, 1);
        if (m.kind == SaveMemberKind::Int32Array)
            size += W::ArraySinglePrimitiveSize(m.arrayLength, 4);
    }
    return size + 1;  // MessageEnd
}

// Stops the build when a change to the member table alters the total size. The library name is 65
// bytes, 66 with its prefix, which leaves 8868 for everything else.
static_assert(FixedEncodedSize() + nrbf::Writer::StringSize(kSaveLibraryName.size()) == 8934,
              "the fixtures' file size");

// The parts may view temporaries such as std::to_string results: those live until the end of the
// calling expression, and the text is copied before that.
std::string Cat(std::initializer_list<std::string_view> parts) {
    std::string s;
    for (std::string_view p : parts) s += p;
    return s;
}

// Appends the primitive type just for the two binary types that have one, so that error messages
// do not name a meaningless type for the others.
std::string WireTypeText(BinaryType b, PrimitiveType p) {
    std::string s(nrbf::BinaryTypeName(b));
    if (b == BinaryType::Primitive || b == BinaryType::PrimitiveArray) {
        s += " of ";
        s += nrbf::PrimitiveTypeName(p);
    }
    return s;
}

// Reads the stream record by record; no recursion: the class record's array members are
// references, resolved by the array records that follow it.
class SaveDecoder {
  public:
    // With `resized`, arrays of other lengths are taken (see SalvageSaveData) and listed there.
    SaveDecoder(std::span<const uint8_t> bytes, DecodedSave& out,
                std::vector<ResizedArray>* resized = nullptr)
        : reader_(bytes), out_(out), resized_(resized) {}

    // Returns true solely through Finish, at MessageEnd. `at` is taken before the type byte is
    // read, so the helpers can give the offsets of a record's fields relative to it: at + 1 is the
    // first field.
    bool Run() {
        nrbf::SerializationHeader header;
        if (!ReadHeader(header)) return false;
        for (;;) {
            const std::size_t at = reader_.Offset();
            // Checked before the next type byte is read, so that a truncated file gets a message
            // telling whether the class record had been reached.
            if (reader_.AtEnd()) {
                return reader_.Fail(at, haveClass_ ? "the data ends before the stream's MessageEnd"
                                                   : "the data ends before the SaveData record");
            }
            RecordType type{};
            if (!reader_.ReadRecordType(type)) return false;
            switch (type) {
                // A library record is accepted anywhere before MessageEnd, but one that follows
                // the class record cannot satisfy that record's LibraryId.
                case RecordType::BinaryLibrary:
                    if (!ReadLibrary(at)) return false;
                    break;
                case RecordType::ClassWithMembersAndTypes:
                    if (!ReadClass(at, header)) return false;
                    break;
                case RecordType::ArraySinglePrimitive:
                    if (!ReadArray(at)) return false;
                    break;
                case RecordType::MessageEnd:
                    return Finish(at);
                default:
                    return reader_.Fail(at, Cat({"a ", nrbf::RecordTypeName(type),
                                                 " record is not part of a save file"}));
            }
        }
    }

    const nrbf::ReadError& Error() const { return reader_.Error(); }

  private:
    // The state of one member's array. ReadArrayReference sets objectId, ReadArray sets filled,
    // and Finish refuses a reference that was not filled. Scalar members keep 0.
    struct ArrayRef {
        int32_t objectId = 0;  // 0: this member has no reference (yet)
        bool filled = false;
    };

    bool ReadHeader(nrbf::SerializationHeader& header) {
        RecordType type{};
        if (!reader_.ReadRecordType(type)) return false;
        if (type != RecordType::SerializedStreamHeader) {
            return reader_.Fail(0, Cat({"the stream starts with a ", nrbf::RecordTypeName(type),
                                        " record, not a SerializationHeaderRecord"}));
        }
        if (!reader_.ReadSerializationHeader(header)) return false;
        // The type byte is at offset 0 and RootId takes offsets 1 to 4, so HeaderId starts at 5.
        if (header.headerId != -1) {
            return reader_.Fail(5, "HeaderId " + std::to_string(header.headerId) +
                                       ": a save file has no header objects (HeaderId -1)");
        }
        return true;
    }

    bool ReadLibrary(std::size_t at) {
        nrbf::BinaryLibrary library;
        if (!reader_.ReadBinaryLibrary(library)) return false;
        // Ids have to be unique, or the lookup in ReadClass could match two libraries. The repeat
        // check comes before the limit, so a ninth record with a known id is reported as a repeat.
        for (int i = 0; i < libraryCount_; ++i) {
            if (libraries_[i].libraryId == library.libraryId) {
                return reader_.Fail(at + 1, Cat({"a second BinaryLibrary with LibraryId ",
                                                 std::to_string(library.libraryId)}));
            }
        }
        if (libraryCount_ == kMaxLibraries) {
            return reader_.Fail(
                at, Cat({"more than ", std::to_string(kMaxLibraries), " BinaryLibrary records"}));
        }
        libraries_[libraryCount_++] = library;
        return true;
    }

    bool ReadClass(std::size_t at, const nrbf::SerializationHeader& header) {
        // class_, wireToIndex_ and arrays_ describe a single class record; a second one would
        // overwrite them while references from the first were still open.
        if (haveClass_) return reader_.Fail(at, "a second class record");
        haveClass_ = true;
        nrbf::ClassInfo& info = class_;
        if (!reader_.ReadClassWithMembersAndTypes(info)) return false;
        if (info.name != kClassName) {
            // The name follows the type byte and the 4-byte ObjectId, hence at + 5; the ObjectId
            // itself is at at + 1.
            return reader_.Fail(at + 5, Cat({"the class is '", info.name, "', not 'SaveData'"}));
        }
        if (info.objectId != header.rootId) {
            return reader_.Fail(
                at + 1, Cat({"the SaveData record is object ", std::to_string(info.objectId),
                             ", but the header names object ", std::to_string(header.rootId),
                             " as the root"}));
        }
        // LibraryId is the last field before the member values, so its four bytes are the ones the
        // reader has just passed.
        const std::size_t libraryIdAt = reader_.Offset() - 4;
        const nrbf::BinaryLibrary* library = nullptr;
        for (int i = 0; i < libraryCount_; ++i) {
            if (libraries_[i].libraryId == info.libraryId) library = &libraries_[i];
        }
        if (library == nullptr) {
            return reader_.Fail(libraryIdAt, Cat({"the SaveData record names LibraryId ",
                                                  std::to_string(info.libraryId),
                                                  ", but no BinaryLibrary with that id came "
                                                  "before it"}));
        }
        out_.libraryName.assign(library->name);
        // The order matters: ReadValues needs the wireToIndex_ that MapMembers fills, and is
        // skipped when the mapping fails.
        return MapMembers(info) && ReadValues(info);
    }

    // Finds each wire member in the table by name; each of the 23 exactly once, with its type.
    bool MapMembers(const nrbf::ClassInfo& info) {
        std::array<bool, kSaveMemberCount> seen{};
        const std::size_t count = info.members.size();
        // At most 23 members pass the name checks: a 24th is unknown or a repeat, and fails
        // before wireToIndex_ is written.
        for (std::size_t w = 0; w < count; ++w) {
            const nrbf::MemberInfo& m = info.members[w];
            int index = -1;
            // Usually in declaration order: try that slot first.
            if (w < kSaveMembers.size() && kSaveMembers[w].name == m.name) {
                index = static_cast<int>(w);
            } else {
                for (int i = 0; i < kSaveMemberCount; ++i) {
                    if (kSaveMembers[i].name == m.name) index = i;
                }
            }
            if (index < 0) return reader_.Fail(m.offset, Cat({"unknown member '", m.name, "'"}));
            if (seen[index]) {
                return reader_.Fail(m.offset, Cat({"member '", m.name, "' appears twice"}));
            }
            seen[index] = true;
            const WireType want = WireTypeOf(kSaveMembers[index].kind);
            // The types must match before any value is read, because they decide how many bytes
            // each value takes. When both types differ, the error points at typeOffset.
            if (m.binaryType != want.binaryType || m.primitiveType != want.primitiveType) {
                return reader_.Fail(
                    m.binaryType != want.binaryType ? m.typeOffset : m.infoOffset,
                    Cat({"member '", m.name, "' has the wire type ",
                         WireTypeText(m.binaryType, m.primitiveType), ", the record's is ",
                         WireTypeText(want.binaryType, want.primitiveType)}));
            }
            // If the file's first member is the table's fifth, wireToIndex_[0] becomes 4.
            wireToIndex_[w] = index;
        }
        // Repeats and unknown names have been refused by now, so what remains is a missing member;
        // the first in table order is named.
        for (int i = 0; i < kSaveMemberCount; ++i) {
            if (!seen[i]) {
                return reader_.Fail(info.offset, Cat({"the SaveData record has no member '",
                                                      kSaveMembers[i].name, "'"}));
            }
        }
        return true;
    }

    // The values follow one another in the file's member order, with no names between them. The
    // type of the field that VisitSaveMember hands over selects the read, and thereby the number
    // of bytes consumed.
    bool ReadValues(const nrbf::ClassInfo& info) {
        for (std::size_t w = 0; w < info.members.size(); ++w) {
            const int index = wireToIndex_[w];
            const std::string_view name = kSaveMembers[index].name;
            const bool ok = VisitSaveMember(out_.data, index, [&](auto&& field) {
                using T = std::remove_cvref_t<decltype(field)>;
                if constexpr (std::is_same_v<T, float>) {
                    return reader_.ReadSingle(field, "the value");
                } else if constexpr (std::is_same_v<T, int32_t>) {
                    return reader_.ReadInt32(field, "the value");
                } else if constexpr (std::is_same_v<T, bool>) {
                    return reader_.ReadBoolean(field, "the value");
                } else if constexpr (std::is_same_v<T, DateTime>) {
                    return reader_.ReadDateTime(field.raw, "the value");
                } else {
                    return ReadArrayReference(index);
                }
            });
            // The reads above know their item just as "the value"; this adds the member's name to
            // the error.
            if (!ok) return reader_.AddContext(name);
        }
        return true;
    }

    // Notes the id an array member refers to. The elements come in a later record, which ReadArray
    // matches by this id.
    bool ReadArrayReference(int index) {
        const std::size_t at = reader_.Offset();
        RecordType type{};
        if (!reader_.ReadRecordType(type)) return false;
        if (type == RecordType::ObjectNull) {
            return reader_.Fail(at,
                                "null (ObjectNull) where its array belongs; the record has "
                                "every array");
        }
        if (type != RecordType::MemberReference) {
            return reader_.Fail(at, Cat({"a ", nrbf::RecordTypeName(type),
                                         " record where a MemberReference to its array belongs"}));
        }
        int32_t id = 0;
        if (!reader_.ReadMemberReference(id)) return false;
        if (id == class_.objectId) {
            return reader_.Fail(at + 1, "a reference to the SaveData record itself");
        }
        // Two members may not share an array, since ReadArray fills one member per array record.
        // An id of 0 would match an empty slot and be refused too, so 0 stays free to mean no
        // reference.
        for (int i = 0; i < kSaveMemberCount; ++i) {
            if (arrays_[i].objectId == id) {
                return reader_.Fail(
                    at + 1, Cat({"a reference to object ", std::to_string(id), ", which member '",
                                 kSaveMembers[i].name, "' refers to already"}));
            }
        }
        arrays_[index].objectId = id;
        return true;
    }

    // Finds the member by object id, so the array records may come in another order than their
    // references.
    bool ReadArray(std::size_t at) {
        if (!haveClass_) {
            return reader_.Fail(at, "an array record before the SaveData record");
        }
        nrbf::PrimitiveArray array;
        if (!reader_.ReadArraySinglePrimitive(array)) return false;
        int index = -1;
        for (int i = 0; i < kSaveMemberCount; ++i) {
            if (arrays_[i].objectId == array.objectId) index = i;
        }
        if (index < 0) {
            return reader_.Fail(at + 1, Cat({"array object ", std::to_string(array.objectId),
                                             " is not referred to by any member"}));
        }
        const SaveMember& member = kSaveMembers[index];
        // A second record with the same id would overwrite the elements already copied.
        if (arrays_[index].filled) {
            return reader_.Fail(
                at + 1, Cat({"a second array object ", std::to_string(array.objectId), " (member '",
                             member.name, "')"}));
        }
        arrays_[index].filled = true;
        const PrimitiveType want = WireTypeOf(member.kind).primitiveType;
        // The element type follows the type byte, the ObjectId and the length (1 + 4 + 4), hence
        // at + 9; the length is at at + 5.
        if (array.elementType != want) {
            return reader_.Fail(
                at + 9, Cat({"the array of member '", member.name, "' holds ",
                             nrbf::PrimitiveTypeName(array.elementType),
                             ", the member is an array of ", nrbf::PrimitiveTypeName(want)}));
        }
        const auto length = static_cast<std::size_t>(array.length);
        // The one place where strict and salvage decoding differ. With 40 elements in the file and
        // 50 in the record, the strict decoder fails; the salvaging one lists {name, 40, 50} and
        // goes on.
        if (length != member.arrayLength) {
            if (!resized_) {
                return reader_.Fail(
                    at + 5, Cat({"member '", member.name, "' has ", std::to_string(array.length),
                                 " elements, the record has ", std::to_string(member.arrayLength),
                                 " (a file written with other array lengths)"}));
            }
            resized_->push_back({member.name, length, member.arrayLength});
        }
        // The elements both have; the rest of the record's array keeps what it held.
        const std::size_t kept = std::min(length, member.arrayLength);
        return VisitSaveMember(out_.data, index, [&](auto&& field) {
            using T = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_same_v<T, std::span<bool>>) {
                uint8_t high = 0;  // any bit but the lowest, in any element
                // Combines all bytes in one pass and searches for the position just when something
                // is wrong: 00 01 02 gives high = 02, then i = 2. Elements past `kept` are checked
                // as well, so a longer array is refused for a bad byte even in its dropped part.
                for (const uint8_t b : array.data) high |= static_cast<uint8_t>(b & 0xFE);
                if (high != 0) {
                    const std::size_t i =
                        static_cast<std::size_t>(std::find_if(array.data.begin(), array.data.end(),
                                                              [](uint8_t b) { return b > 1; }) -
                                                 array.data.begin());
                    return reader_.Fail(array.dataOffset + i,
                                        Cat({"member '", member.name, "' [", std::to_string(i),
                                             "]: a Boolean byte that is neither 00 nor 01"}));
                }
                // The copy puts one file byte into each bool, so the sizes must agree. Reading a
                // bool that holds another byte than 0 or 1 is undefined, which is why the check
                // above comes first.
                static_assert(sizeof(bool) == 1);
                std::memcpy(field.data(), array.data.data(), kept);  // 00 / 01 only
                return true;
            } else if constexpr (std::is_same_v<T, std::span<int32_t>>) {
                // The stream stores integers with the low byte first, so a little-endian machine
                // can copy them as they are.
                if constexpr (std::endian::native == std::endian::little) {
                    std::memcpy(field.data(), array.data.data(), kept * sizeof(int32_t));
                } else {
                    for (std::size_t i = 0; i < kept; ++i) {
                        const uint8_t* p = array.data.data() + 4 * i;
                        // The bytes 2C 01 00 00 give 0x012C = 300, and FF FF FF FF gives -1. The
                        // shifts are done unsigned so that a high top byte does not overflow a
                        // signed int.
                        field[i] =
                            static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 |
                                                 uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24);
                    }
                }
                return true;
            } else {
                return reader_.Fail(at, "not an array member");  // unreachable: index is an array
            }
        });
    }

    // Checks what can be known only at the end: that the class record came, that every reference
    // was filled, and that no bytes are left.
    bool Finish(std::size_t at) {
        if (!haveClass_) return reader_.Fail(at, "MessageEnd before the SaveData record");
        for (int i = 0; i < kSaveMemberCount; ++i) {
            if (arrays_[i].objectId != 0 && !arrays_[i].filled) {
                return reader_.Fail(
                    at,
                    Cat({"member '", kSaveMembers[i].name, "' refers to object ",
                         std::to_string(arrays_[i].objectId), ", which the stream does not hold"}));
            }
        }
        // MessageEnd is just its type byte, which Run has read, so the reader now stands at the
        // first byte after the stream.
        if (!reader_.AtEnd()) {
            const std::size_t extra = reader_.Remaining();
            return reader_.Fail(
                reader_.Offset(),
                Cat({std::to_string(extra), extra == 1 ? " byte follows" : " bytes follow",
                     " the stream's MessageEnd"}));
        }
        return true;
    }

    nrbf::Reader reader_;
    // Filled while reading, so a failure partway leaves the members read so far in it.
    DecodedSave& out_;
    // Null for strict decoding; otherwise the caller's list, which also switches on the acceptance
    // of other lengths.
    std::vector<ResizedArray>* resized_;
    nrbf::ClassInfo class_;
    bool haveClass_ = false;
    // The first libraryCount_ entries are in use.
    std::array<nrbf::BinaryLibrary, kMaxLibraries> libraries_{};
    int libraryCount_ = 0;
    // From a member's position in the file to its index in kSaveMembers.
    std::array<int, kSaveMemberCount> wireToIndex_{};
    // Indexed like kSaveMembers, not by position in the file.
    std::array<ArrayRef, kSaveMemberCount> arrays_{};
};

}  // namespace

std::string SaveDecodeError::Describe() const {
    return "at offset " + std::to_string(offset) + ": " + reason;
}

// The length prefix grows with the name: 200 bytes need a 2-byte prefix, so the total is 8868 +
// 202 = 9070.
std::size_t EncodedSaveSize(std::string_view libraryName) {
    return FixedEncodedSize() + nrbf::Writer::StringSize(libraryName.size());
}

// Walks the table twice, first for the values and references inside the class record, then for the
// array records, which cannot start until the class record is complete.
void EncodeSaveDataInto(const SaveData& data, std::vector<uint8_t>& out,
                        std::string_view libraryName) {
    // Clearing keeps the vector's capacity, so a buffer used again for the same size needs no new
    // allocation.
    out.clear();
    out.reserve(EncodedSaveSize(libraryName));
    nrbf::Writer w(out);
    w.WriteSerializationHeader(nrbf::SerializationHeader{});
    w.WriteBinaryLibrary(kLibraryId, libraryName);
    w.WriteClassWithMembersAndTypes(kRootObjectId, kClassName, kWireMembers, kLibraryId);
    int32_t arrayId = kFirstArrayId;
    for (int i = 0; i < kSaveMemberCount; ++i) {
        VisitSaveMember(data, i, [&](auto&& field) {
            using T = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_same_v<T, float>) {
                w.WriteSingle(field);
            } else if constexpr (std::is_same_v<T, int32_t>) {
                w.WriteInt32(field);
            } else if constexpr (std::is_same_v<T, bool>) {
                w.WriteBoolean(field);
            } else if constexpr (std::is_same_v<T, DateTime>) {
                w.WriteDateTime(field.raw);
            } else {
                w.WriteMemberReference(arrayId++);
            }
        });
    }
    // Restarts the count so that the second pass gives each array the id its reference received.
    // Both passes must visit the arrays in the same order: the first array is 3 in both, the next
    // 4.
    arrayId = kFirstArrayId;
    for (int i = 0; i < kSaveMemberCount; ++i) {
        if (!IsArrayKind(kSaveMembers[i].kind)) continue;
        VisitSaveMember(data, i, [&](auto&& field) {
            using T = std::remove_cvref_t<decltype(field)>;
            // The lambda is compiled for every field type, and the writer's array call would not
            // compile for a scalar. The spans are const because `data` is.
            if constexpr (std::is_same_v<T, std::span<const bool>> ||
                          std::is_same_v<T, std::span<const int32_t>>) {
                w.WriteArraySinglePrimitive(arrayId++, field);
            }
        });
    }
    w.WriteMessageEnd();
}

std::vector<uint8_t> EncodeSaveData(const SaveData& data, std::string_view libraryName) {
    std::vector<uint8_t> out;
    EncodeSaveDataInto(data, out, libraryName);
    return out;
}

namespace {

// Shared by both public functions. `error` is written just on failure; after a success it keeps
// whatever it held.
bool Decode(std::span<const uint8_t> bytes, DecodedSave& out, std::vector<ResizedArray>* resized,
            SaveDecodeError& error) {
    if (bytes.empty()) {
        error = {0, "the input is empty"};
        return false;
    }
    // Exactly 65536 bytes are still accepted. The reported offset is the limit, the position of
    // the first byte too many.
    if (bytes.size() > kMaxSaveFileBytes) {
        error = {kMaxSaveFileBytes,
                 "the input is " + std::to_string(bytes.size()) + " bytes, more than the " +
                     std::to_string(kMaxSaveFileBytes) + " a save file may have"};
        return false;
    }
    // out.data is deliberately not reset here: salvaging leaves the elements that a shorter array
    // does not cover as the caller set them.
    out.libraryName.clear();
    SaveDecoder decoder(bytes, out, resized);
    if (decoder.Run()) return true;
    error = {decoder.Error().offset, decoder.Error().reason};
    return false;
}

}  // namespace

bool DecodeSaveData(std::span<const uint8_t> bytes, DecodedSave& out, SaveDecodeError& error) {
    return Decode(bytes, out, nullptr, error);
}

bool SalvageSaveData(std::span<const uint8_t> bytes, DecodedSave& out,
                     std::vector<ResizedArray>& resized, SaveDecodeError& error) {
    // Drops entries of an earlier call. After a failure the list may still hold arrays met before
    // the error, so it is meaningful just when the result is true.
    resized.clear();
    return Decode(bytes, out, &resized, error);
}

}  // namespace snaptongue
