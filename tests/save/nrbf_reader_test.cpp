// The general NRBF record reader and writer, below the SaveData mapping.

#include "game/save/nrbf_reader.h"

#include <gtest/gtest.h>

#include "game/save/nrbf_writer.h"

namespace snaptongue::nrbf {
namespace {

using Bytes = std::vector<uint8_t>;

// A bad sequence is reported at its first byte, not at the byte that breaks it: "\xE0\x80\xAF"
// gives 0 although the E0 alone could start a character, and "x\xC3" gives 1.
TEST(NrbfUtf8, Table) {
    struct Case {
        const char* text;
        bool valid;
        // Compared only for invalid text; the zeros in the valid rows are filler.
        std::size_t badAt;
    };
    const Case cases[] = {
        {"", true, 0},
        {"plain ASCII", true, 0},
        {"Fr\xC3\xB6sche", true, 0},         // ö
        {"\xE2\x82\xAC", true, 0},           // €
        {"\xF0\x9F\x90\xB8", true, 0},       // frog face, U+1F438
        {"\xF4\x8F\xBF\xBF", true, 0},       // U+10FFFF
        {"ab\x80", false, 2},                // lone continuation byte
        {"\xC0\xAF", false, 0},              // overlong '/'
        {"\xE0\x80\xAF", false, 0},          // overlong, three bytes
        {"\xED\xA0\x80", false, 0},          // surrogate U+D800
        {"\xF4\x90\x80\x80", false, 0},      // past U+10FFFF
        {"x\xC3", false, 1},                 // cut short
        {"\xF8\x88\x80\x80\x80", false, 0},  // five-byte form
        {"\xFF", false, 0},
    };
    for (const Case& c : cases) {
        // 99 matches no row, so a call that fails without setting the offset is noticed.
        std::size_t badAt = 99;
        EXPECT_EQ(IsValidUtf8(c.text, badAt), c.valid) << c.text;
        if (!c.valid) {
            EXPECT_EQ(badAt, c.badAt) << c.text;
        }
    }
}

TEST(NrbfStrings, SevenBitLengths) {
    // The prefix holds seven bits of the length per byte, so the values sit on both sides of each
    // step: 127 takes one byte, 128 and 16383 two, 16384 three. StringSize() counts prefix and
    // text together, so 128 gives 130.
    for (std::size_t n : {0u, 1u, 127u, 128u, 16383u, 16384u, 70000u}) {
        Bytes out;
        Writer w(out);
        const std::string s(n, 'q');
        w.WriteString(s);
        EXPECT_EQ(out.size(), Writer::StringSize(n));
        Reader r(out);
        std::string_view got;
        ASSERT_TRUE(r.ReadString(got, "a string")) << r.Error().reason;
        EXPECT_EQ(got, s);
        EXPECT_TRUE(r.AtEnd());
    }
}

TEST(NrbfStrings, LengthPrefixLimits) {
    struct Case {
        Bytes bytes;
        bool ok;
        const char* reasonPart;
    };
    // The low seven bits of each byte count and the high bit means another byte follows, so 81 00
    // is 1 + 0. The fifth byte is shifted by 28: 08 there would be 2147483648, one more than an
    // Int32 holds, which makes 07 the largest allowed.
    const Case cases[] = {
        {{0x81, 0x00, 'a'}, true, ""},                            // a longer form of 1: allowed
        {{0x80, 0x80, 0x80, 0x80, 0x00}, true, ""},               // five bytes, length 0
        {{0x80, 0x80, 0x80, 0x80, 0x08}, false, "5-byte"},        // the fifth byte too large
        {{0x80, 0x80, 0x80, 0x80, 0x80, 0x00}, false, "5-byte"},  // six bytes
        {{0x80}, false, "ends inside the length"},
        {{0x05, 'a', 'b'}, false, "claims 5 bytes, only 2"},
        {{0x02, 'a', 0xFF}, false, "not valid UTF-8 (bad byte FF)"},
    };
    for (const Case& c : cases) {
        Reader r(c.bytes);
        std::string_view got;
        EXPECT_EQ(r.ReadString(got, "a string"), c.ok);
        if (!c.ok) {
            EXPECT_NE(r.Error().reason.find(c.reasonPart), std::string::npos) << r.Error().reason;
        }
    }
}

TEST(NrbfRecords, ClassRecordRoundTrip) {
    // The defaults fill the fields that a member's binary type does not use; the Int32 given for
    // "c" and "d" is such a filler and is not checked after reading.
    auto member = [](std::string_view name, BinaryType binaryType,
                     PrimitiveType primitiveType = PrimitiveType::Int32,
                     std::string_view className = {}, int32_t classLibraryId = 0) {
        MemberInfo m;
        m.name = name;
        m.binaryType = binaryType;
        m.primitiveType = primitiveType;
        m.className = className;
        m.classLibraryId = classLibraryId;
        return m;
    };
    const MemberInfo members[] = {
        member("a", BinaryType::Primitive, PrimitiveType::Int64),
        member("b", BinaryType::String),
        member("c", BinaryType::SystemClass, PrimitiveType::Int32, "System.Guid"),
        member("d", BinaryType::Class, PrimitiveType::Int32, "Foo", 9),
        member("e", BinaryType::PrimitiveArray, PrimitiveType::Double),
    };
    Bytes out;
    Writer w(out);
    w.WriteClassWithMembersAndTypes(4, "Thing", members, 9);
    Reader r(out);
    RecordType type{};
    // The type code has to be read first: ReadClassWithMembersAndTypes() starts at the object id
    // behind it.
    ASSERT_TRUE(r.ReadRecordType(type));
    EXPECT_EQ(type, RecordType::ClassWithMembersAndTypes);
    ClassInfo info;
    ASSERT_TRUE(r.ReadClassWithMembersAndTypes(info)) << r.Error().reason;
    // Shows that the reader consumed exactly what the writer produced, including the extra type
    // information of the last member.
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(info.objectId, 4);
    EXPECT_EQ(info.name, "Thing");
    EXPECT_EQ(info.libraryId, 9);
    // An assertion, not an expectation, because the lines below index the members. Each then
    // checks the field that matters for its binary type.
    ASSERT_EQ(info.members.size(), 5u);
    EXPECT_EQ(info.members[0].primitiveType, PrimitiveType::Int64);
    EXPECT_EQ(info.members[1].binaryType, BinaryType::String);
    EXPECT_EQ(info.members[2].className, "System.Guid");
    EXPECT_EQ(info.members[3].classLibraryId, 9);
    EXPECT_EQ(info.members[4].primitiveType, PrimitiveType::Double);
}

TEST(NrbfRecords, ArrayCountIsCheckedBeforeUse) {
    // ArraySinglePrimitive body: id 3, length 0x7FFFFFFF of Int64, and nothing after.
    const Bytes body = {3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 9};
    Reader r(body);
    PrimitiveArray array;
    ASSERT_FALSE(r.ReadArraySinglePrimitive(array));
    // The error points at the length, which follows the four bytes of the id, and not at the end
    // of the data.
    EXPECT_EQ(r.Error().offset, 4u);
    // 2147483647 elements of 8 bytes make 17179869176 bytes, which does not fit in 32 bits. The
    // size must be computed in 64 bits, or it would wrap and could pass the check.
    EXPECT_NE(r.Error().reason.find("claims 2147483647 elements (17179869176 bytes), only 0"),
              std::string::npos)
        << r.Error().reason;
}

TEST(NrbfRecords, UnknownCodes) {
    // The byte itself is there to read; the call fails because of its value.
    for (uint8_t code : {18, 19, 20, 23, 0x7F, 0xFF}) {
        const Bytes b = {code};
        Reader r(b);
        RecordType type{};
        EXPECT_FALSE(r.ReadRecordType(type));
    }
    EXPECT_FALSE(IsKnownPrimitiveType(0));
    // 4 is a gap inside the range, so testing against the ends, 1 and 18, would not be enough.
    EXPECT_FALSE(IsKnownPrimitiveType(4));
    EXPECT_FALSE(IsKnownPrimitiveType(19));
    EXPECT_TRUE(IsKnownPrimitiveType(18));
    EXPECT_FALSE(IsKnownBinaryType(8));
}

TEST(NrbfRecords, FirstFailureIsKept) {
    const Bytes b = {1};
    Reader r(b);
    int32_t v = 0;
    // An Int32 needs four bytes and only one is left. The text passed in names the value in the
    // error message.
    EXPECT_FALSE(r.ReadInt32(v, "an Int32"));
    // Fail() returns false even when an earlier error is already stored. The offset stays 0
    // instead of becoming 7, so the reader reports the cause and not what followed from it.
    EXPECT_FALSE(r.Fail(7, "later"));
    EXPECT_EQ(r.Error().offset, 0u);
    EXPECT_NE(r.Error().reason.find("an Int32"), std::string::npos);
}

}  // namespace
}  // namespace snaptongue::nrbf
