#pragma once
// A small reader of MS-NRBF records over untrusted bytes.
//
// It reads one record (or one inline value) per call and never recurses; the caller decides
// which record may come next. Every length, id and type code is checked before it is used, no
// byte past the end is read, and nothing is allocated from a count in the input before that
// count has been checked against the bytes that remain. Strings and array data are returned as
// views into the input. On failure a call returns false and Error() says where and what.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/save/nrbf.h"

namespace snaptongue::nrbf {

struct ReadError {
    std::size_t offset = 0;
    std::string reason;
};

struct SerializationHeader {
    int32_t rootId = 1;
    int32_t headerId = -1;
    int32_t majorVersion = 1;
    int32_t minorVersion = 0;
};

struct BinaryLibrary {
    int32_t libraryId = 0;
    std::string_view name;
};

// One member of a ClassWithMembersAndTypes record: its name, BinaryTypeEnum and AdditionalInfo.
struct MemberInfo {
    std::string_view name;
    BinaryType binaryType = BinaryType::Primitive;
    PrimitiveType primitiveType = PrimitiveType::Int32;  // Primitive and PrimitiveArray
    std::string_view className;                          // SystemClass and Class
    int32_t classLibraryId = 0;                          // Class
    std::size_t offset = 0;                              // of the name's length prefix
    std::size_t typeOffset = 0;                          // of its BinaryTypeEnum byte
    std::size_t infoOffset = 0;                          // of its AdditionalInfo
};

// A ClassWithMembersAndTypes record up to its member values, which follow it in the stream.
struct ClassInfo {
    int32_t objectId = 0;
    std::string_view name;
    std::vector<MemberInfo> members;
    int32_t libraryId = 0;
    std::size_t offset = 0;  // of the record type byte
};

// An ArraySinglePrimitive record; `data` is the elements' bytes, little-endian, in the input.
struct PrimitiveArray {
    int32_t objectId = 0;
    int32_t length = 0;
    PrimitiveType elementType = PrimitiveType::Int32;
    std::span<const uint8_t> data;
    std::size_t offset = 0;      // of the record type byte
    std::size_t dataOffset = 0;  // of the first element
};

class Reader {
  public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Offset() const { return pos_; }
    std::size_t Remaining() const { return bytes_.size() - pos_; }
    bool AtEnd() const { return pos_ == bytes_.size(); }
    const ReadError& Error() const { return error_; }

    // Records the first failure and returns false, so callers can `return reader.Fail(...)`.
    bool Fail(std::size_t offset, std::string reason);
    // Prefixes the recorded error with "member 'NAME': " and returns false.
    bool AddContext(std::string_view memberName);

    // The record type byte; unknown codes are refused.
    bool ReadRecordType(RecordType& type);

    // Record bodies, read after their record type byte.
    bool ReadSerializationHeader(SerializationHeader& header);
    bool ReadBinaryLibrary(BinaryLibrary& library);
    bool ReadClassWithMembersAndTypes(ClassInfo& info);
    bool ReadMemberReference(int32_t& idRef);
    bool ReadArraySinglePrimitive(PrimitiveArray& array);

    // Inline values. `what` names the value in error messages.
    bool ReadByte(uint8_t& value, std::string_view what);
    bool ReadInt32(int32_t& value, std::string_view what);
    bool ReadUInt64(uint64_t& value, std::string_view what);
    bool ReadSingle(float& value, std::string_view what);
    bool ReadBoolean(bool& value, std::string_view what);     // 00 or 01, nothing else
    bool ReadDateTime(uint64_t& raw, std::string_view what);  // ticks within DateTime's range
    // LengthPrefixedString: 7-bit-encoded length of at most 5 bytes, then valid UTF-8.
    bool ReadString(std::string_view& value, std::string_view what);

  private:
    bool Need(std::size_t n, std::string_view what);
    bool ReadPositiveId(int32_t& id, std::string_view what);
    bool ReadPrimitiveTypeCode(PrimitiveType& type, std::string_view what);
    bool ReadAdditionalInfo(MemberInfo& member);

    std::span<const uint8_t> bytes_;
    std::size_t pos_ = 0;
    ReadError error_;
    bool failed_ = false;
};

// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF);
// otherwise false and `badAt` is the index of the first byte of the bad sequence.
bool IsValidUtf8(std::string_view text, std::size_t& badAt);

}  // namespace snaptongue::nrbf
