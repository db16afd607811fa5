/*
 * Appends records to out_ in the byte layout that Reader takes apart, low byte first. Each record
 * method writes its type byte and then its fields through the small value writers, so the order of
 * calls is the order on the wire. Nothing is checked here: the caller supplies positive ids, valid
 * UTF-8 and a sensible sequence of records.
 */
#include "game/save/nrbf_writer.h"

#include <bit>
#include <cstring>

namespace snaptongue::nrbf {

void Writer::Append(const void* data, std::size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    out_.insert(out_.end(), p, p + n);
}

void Writer::WriteInt32(int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    // Shifting an unsigned copy fixes the byte order on any host: 0x12345678 becomes 78 56 34 12.
    const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                          static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
    Append(b, 4);
}

void Writer::WriteUInt64(uint64_t value) {
    // The low half goes first, so the two 4-byte writes together form one little-endian 8-byte
    // value.
    WriteInt32(static_cast<int32_t>(static_cast<uint32_t>(value)));
    WriteInt32(static_cast<int32_t>(static_cast<uint32_t>(value >> 32)));
}

void Writer::WriteSingle(float value) {
    // Copies the bit pattern, so negative zero and NaN payloads survive a round trip through
    // ReadSingle.
    WriteInt32(static_cast<int32_t>(std::bit_cast<uint32_t>(value)));
}

void Writer::WriteString(std::string_view value) {
    auto n = static_cast<uint32_t>(value.size());
    // Writes seven bits at a time, low group first, with the top bit set while more follow. The
    // length 1000 becomes E8 07, and an empty string is the single byte 00. The length counts
    // bytes, not characters.
    while (n >= 0x80) {
        out_.push_back(static_cast<uint8_t>(n | 0x80));
        n >>= 7;
    }
    out_.push_back(static_cast<uint8_t>(n));
    Append(value.data(), value.size());
}

void Writer::WriteSerializationHeader(const SerializationHeader& header) {
    WriteRecordType(RecordType::SerializedStreamHeader);
    WriteInt32(header.rootId);
    WriteInt32(header.headerId);
    WriteInt32(header.majorVersion);
    WriteInt32(header.minorVersion);
}

void Writer::WriteBinaryLibrary(int32_t libraryId, std::string_view name) {
    WriteRecordType(RecordType::BinaryLibrary);
    WriteInt32(libraryId);
    WriteString(name);
}

// Writes the description only; the member values must follow at once, in the order of members.
void Writer::WriteClassWithMembersAndTypes(int32_t objectId, std::string_view className,
                                           std::span<const MemberInfo> members, int32_t libraryId) {
    WriteRecordType(RecordType::ClassWithMembersAndTypes);
    WriteInt32(objectId);
    WriteString(className);
    WriteInt32(static_cast<int32_t>(members.size()));
    // Three separate loops, because the reader expects all names, then all type codes, then all
    // additional infos.
    for (const MemberInfo& m : members) WriteString(m.name);
    for (const MemberInfo& m : members) WriteByte(static_cast<uint8_t>(m.binaryType));
    for (const MemberInfo& m : members) {
        // binaryType decides which fields of a member are used; the others are ignored. The last
        // group writes nothing, matching the cases where ReadAdditionalInfo returns at once.
        switch (m.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                WriteByte(static_cast<uint8_t>(m.primitiveType));
                break;
            case BinaryType::SystemClass:
                WriteString(m.className);
                break;
            case BinaryType::Class:
                WriteString(m.className);
                WriteInt32(m.classLibraryId);
                break;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray:
                break;
        }
    }
    WriteInt32(libraryId);
}

void Writer::WriteMemberReference(int32_t idRef) {
    WriteRecordType(RecordType::MemberReference);
    WriteInt32(idRef);
}

// A null has no body; the record type is the whole record.
void Writer::WriteObjectNull() {
    WriteRecordType(RecordType::ObjectNull);
}

void Writer::WriteArraySinglePrimitive(int32_t objectId, std::span<const bool> elements) {
    WriteRecordType(RecordType::ArraySinglePrimitive);
    WriteInt32(objectId);
    WriteInt32(static_cast<int32_t>(elements.size()));
    WriteByte(static_cast<uint8_t>(PrimitiveType::Boolean));
    // A bool's object representation is 00 or 01, the wire form.
    static_assert(sizeof(bool) == 1);
    Append(elements.data(), elements.size());
}

void Writer::WriteArraySinglePrimitive(int32_t objectId, std::span<const int32_t> elements) {
    WriteRecordType(RecordType::ArraySinglePrimitive);
    WriteInt32(objectId);
    WriteInt32(static_cast<int32_t>(elements.size()));
    WriteByte(static_cast<uint8_t>(PrimitiveType::Int32));
    // On a little-endian host memory already has the wire layout, so the elements go out in one
    // block. Other hosts write them one by one, with the same bytes as the result.
    if constexpr (std::endian::native == std::endian::little) {
        Append(elements.data(), elements.size_bytes());
    } else {
        for (int32_t e : elements) WriteInt32(e);
    }
}

void Writer::WriteMessageEnd() {
    WriteRecordType(RecordType::MessageEnd);
}

}  // namespace snaptongue::nrbf
