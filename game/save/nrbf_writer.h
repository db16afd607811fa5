#pragma once
// A small writer of MS-NRBF records, appending to a byte vector.
// The caller writes the records in stream order; the writer knows the wire form of each.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "game/save/nrbf.h"
#include "game/save/nrbf_reader.h"

namespace snaptongue::nrbf {

class Writer {
  public:
    explicit Writer(std::vector<uint8_t>& out) : out_(out) {}

    void WriteSerializationHeader(const SerializationHeader& header);
    void WriteBinaryLibrary(int32_t libraryId, std::string_view name);
    // The class record up to its member values, which the caller writes next, in member order.
    void WriteClassWithMembersAndTypes(int32_t objectId, std::string_view className,
                                       std::span<const MemberInfo> members, int32_t libraryId);
    void WriteMemberReference(int32_t idRef);
    void WriteObjectNull();
    void WriteArraySinglePrimitive(int32_t objectId, std::span<const bool> elements);
    void WriteArraySinglePrimitive(int32_t objectId, std::span<const int32_t> elements);
    void WriteMessageEnd();

    void WriteByte(uint8_t value) { out_.push_back(value); }
    void WriteInt32(int32_t value);
    void WriteUInt64(uint64_t value);
    void WriteSingle(float value);
    void WriteBoolean(bool value) { out_.push_back(value ? 1 : 0); }
    void WriteDateTime(uint64_t raw) { WriteUInt64(raw); }
    void WriteString(std::string_view value);  // LengthPrefixedString

    // Sizes in bytes of the wire forms, for reserving the exact output size.
    static constexpr std::size_t StringSize(std::size_t utf8Bytes) {
        std::size_t prefix = 1;
        for (std::size_t n = utf8Bytes >> 7; n != 0; n >>= 7) ++prefix;
        return prefix + utf8Bytes;
    }
    static constexpr std::size_t kSerializationHeaderSize = 17;
    static constexpr std::size_t kMemberReferenceSize = 5;
    static constexpr std::size_t ArraySinglePrimitiveSize(std::size_t length, int elementSize) {
        return 10 + length * static_cast<std::size_t>(elementSize);
    }

  private:
    void WriteRecordType(RecordType type) { out_.push_back(static_cast<uint8_t>(type)); }
    void Append(const void* data, std::size_t n);

    std::vector<uint8_t>& out_;
};

}  // namespace snaptongue::nrbf
