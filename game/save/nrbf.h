#pragma once
// Names and codes of the MS-NRBF binary serialization format ([MS-NRBF], section 2.1.2), shared
// by the record reader and writer.

#include <cstdint>
#include <string_view>

namespace snaptongue::nrbf {

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    // 4 is unused
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// The largest tick count of a .NET DateTime (9999-12-31 23:59:59.9999999).
inline constexpr int64_t kMaxDateTimeTicks = 3'155'378'975'999'999'999;

// Names for messages; "unknown (N)" style text is made by the callers for other codes.
bool IsKnownRecordType(uint8_t code);
bool IsKnownBinaryType(uint8_t code);
bool IsKnownPrimitiveType(uint8_t code);
std::string_view RecordTypeName(RecordType type);
std::string_view BinaryTypeName(BinaryType type);
std::string_view PrimitiveTypeName(PrimitiveType type);

// Bytes of one value of a fixed-size primitive type; 0 for the variable-size ones (Char,
// Decimal) and for String and Null.
int PrimitiveSize(PrimitiveType type);

}  // namespace snaptongue::nrbf
