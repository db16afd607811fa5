// The reader against damaged and foreign input: every refusal says where and why, and nothing
// crashes (the test build runs with address and undefined-behaviour sanitizers).

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <random>

#include "game/save/nrbf_writer.h"
#include "game/save/save_codec.h"
#include "game/save/save_members.h"
#include "tests/save/save_test_support.h"
#include "tools/save_tool/random_record.h"

namespace snaptongue {
namespace {

using testing::ReadFixtureBytes;
using testing::SameRecord;
using testing::StoreI32;

using Bytes = std::vector<uint8_t>;

// Either refused with a sensible offset and a reason, or accepted; an accepted input must be
// exactly what the writer makes of its record (the layout leaves no room for other bytes).
void ExpectRefusedOrCanonical(const Bytes& input, const std::string& what) {
    // Both outcomes are legal, because random damage can happen to leave a valid stream. The
    // accepted branch encodes under the decoded library name, not the default one: damage inside
    // the name may still be valid UTF-8 and then has to come back byte for byte.
    DecodedSave decoded;
    SaveDecodeError error;
    if (DecodeSaveData(input, decoded, error)) {
        EXPECT_EQ(EncodeSaveData(decoded.data, decoded.libraryName), input) << what;
    } else {
        EXPECT_LE(error.offset, std::max(input.size(), kMaxSaveFileBytes)) << what;
        EXPECT_FALSE(error.reason.empty()) << what;
    }
}

// ------------------------------------------------------------ patched copies of fresh.sav

struct PatchCase {
    const char* name;
    std::function<void(Bytes&)> patch;
    // Counts in the patched bytes, not in the original file. For the nine libraries, 88 + 7 * 7 =
    // 137 is the start of the eighth inserted 7-byte record, the ninth library in all.
    std::size_t offset;
    const char* reasonPart;
};

// Overwrites eight existing bytes, lowest byte first. at() throws when the range runs past the
// end, so a wrong offset in the table stops the case.
void StoreU64(Bytes& b, std::size_t at, uint64_t v) {
    for (int i = 0; i < 8; ++i) b.at(at + i) = static_cast<uint8_t>(v >> (8 * i));
}

// The old and new lengths may differ, and everything behind then moves by the difference; a count
// of 0 is a pure insertion. The caller keeps at + count within the vector.
void Replace(Bytes& b, std::size_t at, std::size_t count, std::initializer_list<uint8_t> with) {
    b.erase(b.begin() + static_cast<std::ptrdiff_t>(at),
            b.begin() + static_cast<std::ptrdiff_t>(at + count));
    b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), with);
}

// Moves bytes [from, from + count) to `to` (an offset in the original).
void CopyRange(Bytes& b, std::size_t from, std::size_t count, std::size_t to) {
    // Copied out first, because vector::insert must not be given iterators into the vector it
    // grows. The source bytes stay in place, so the stream becomes count bytes longer.
    const Bytes part(b.begin() + static_cast<std::ptrdiff_t>(from),
                     b.begin() + static_cast<std::ptrdiff_t>(from + count));
    b.insert(b.begin() + static_cast<std::ptrdiff_t>(to), part.begin(), part.end());
}

// The offsets are tied to the layout of fresh.sav: library record at 17, class record at 88, its
// 23 binary types at 473, the primitive types at 496, LibraryId at 519, member values from 523,
// first array record at 613. An array record has its id at +1, length at +5, element type at +9
// and elements from +10, so the second one, at 633, has its length at 638. A library name of
// another length or a changed member list moves these numbers.
const PatchCase kPatchCases[] = {
    {"empty", [](Bytes& b) { b.clear(); }, 0, "empty"},
    {"header only begun", [](Bytes& b) { b.resize(3); }, 1, "RootId"},
    {"not a header first", [](Bytes& b) { b[0] = 0x0C; }, 0, "not a SerializationHeaderRecord"},
    {"unknown record type", [](Bytes& b) { b[17] = 0x30; }, 17, "unknown record type 30"},
    {"format version 2.0", [](Bytes& b) { StoreI32(b, 9, 2); }, 9, "format version 2.0"},
    {"header objects", [](Bytes& b) { StoreI32(b, 5, 4); }, 5, "HeaderId 4"},
    {"root is another object", [](Bytes& b) { StoreI32(b, 1, 5); }, 89, "names object 5"},
    {"class names a missing library", [](Bytes& b) { StoreI32(b, 519, 3); }, 519, "LibraryId 3"},
    {"library id not positive", [](Bytes& b) { StoreI32(b, 18, -2); }, 18, "not a positive id"},
    {"bad UTF-8 in the library name", [](Bytes& b) { b[23] = 0x80; }, 23, "not valid UTF-8"},
    {"library name length past the end",
     [](Bytes& b) {
         // The length holds seven bits a byte, lowest first, with the high bit set while more
         // follow: FF FF FF 7F gives 28 one-bits, 2^28 - 1 = 268435455. The refusal points at the
         // length, not at the end of the data.
         Replace(b, 22, 1, {0xFF, 0xFF, 0xFF, 0x7F});
     },
     22, "claims 268435455 bytes"},
    {"library name length of 6 bytes",
     [](Bytes& b) {
         Replace(b, 22, 1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F});
     },
     22, "5-byte 7-bit-encoded"},
    {"another class", [](Bytes& b) { b[94] = 'X'; }, 93, "not 'SaveData'"},
    {"class object id zero", [](Bytes& b) { StoreI32(b, 89, 0); }, 89, "not a positive id"},
    {"member count too large", [](Bytes& b) { StoreI32(b, 102, 0x7FFFFFFF); }, 102, "MemberCount"},
    {"member count negative", [](Bytes& b) { StoreI32(b, 102, -1); }, 102, "MemberCount"},
    {"member count 22", [](Bytes& b) { StoreI32(b, 102, 22); }, 458, "unknown BinaryTypeEnum 0E"},
    {"bad UTF-8 in a member name", [](Bytes& b) { b[107] = 0xFF; }, 107, "not valid UTF-8"},
    {"overlong UTF-8 in a member name",
     [](Bytes& b) {
         // C1 A9 carries the bits of 0x69, the letter 'i', in two bytes where UTF-8 demands one. A
         // decoder that only joined the payload bits would let it through.
         b[107] = 0xC1;
         b[108] = 0xA9;
     },
     107, "not valid UTF-8"},
    {"unknown member name", [](Bytes& b) { b[107] = 'H'; }, 106, "unknown member 'HighScore'"},
    {"member of the wrong type", [](Bytes& b) { b[497] = 0x0B; }, 497,
     "'highestHangryWave' has the wire type Primitive of Single"},
    {"array member as a primitive", [](Bytes& b) { b[479] = 0x00; }, 479,
     "'showBiomeTransition' has the wire type Primitive of Boolean"},
    {"unknown binary type", [](Bytes& b) { b[473] = 0x09; }, 473, "unknown BinaryTypeEnum 09"},
    {"unknown primitive type", [](Bytes& b) { b[496] = 0x04; }, 496, "unknown primitive type 04"},
    {"String as a primitive", [](Bytes& b) { b[496] = 0x12; }, 496, "not allowed"},
    {"Boolean byte 02", [](Bytes& b) { b[531] = 0x02; }, 531, "member 'clickMethod'"},
    {"date past the largest", [](Bytes& b) { StoreU64(b, 544, 0x3FFFFFFFFFFFFFFFull); }, 544,
     "past the largest date"},
    {"array member is ObjectNull", [](Bytes& b) { b[535] = 0x0A; }, 535, "null (ObjectNull)"},
    {"array member is an inline array", [](Bytes& b) { b[535] = 0x0F; }, 535,
     "where a MemberReference"},
    {"two members, one array", [](Bytes& b) { StoreI32(b, 561, 3); }, 561, "refers to already"},
    {"reference to the record itself", [](Bytes& b) { StoreI32(b, 561, 1); }, 561,
     "SaveData record itself"},
    {"reference to nothing", [](Bytes& b) { StoreI32(b, 536, 99); }, 614,
     "array object 3 is not referred to"},
    {"array claims two billion elements", [](Bytes& b) { StoreI32(b, 638, 2'000'000'000); }, 638,
     "claims 2000000000 elements (8000000000 bytes), only 8291 bytes are left"},
    {"array of negative length", [](Bytes& b) { StoreI32(b, 638, -1); }, 638, "length -1"},
    {"array of 999", [](Bytes& b) { StoreI32(b, 638, 999); }, 638, "other array lengths"},
    {"array of the wrong element type", [](Bytes& b) { b[642] = 0x01; }, 642,
     "holds Boolean, the member is an array of Int32"},
    {"array of Decimal", [](Bytes& b) { b[642] = 0x05; }, 642, "not supported"},
    {"Boolean element 02", [](Bytes& b) { b[623] = 0x02; }, 623, "'showBiomeTransition' [0]"},
    {"Boolean element 80", [](Bytes& b) { b[8728] = 0x80; }, 8728, "'bug_Tutorial' [5]"},
    {"array id nobody refers to", [](Bytes& b) { StoreI32(b, 614, 42); }, 614, "not referred"},
    {"array before the record", [](Bytes& b) { CopyRange(b, 613, 20, 88); }, 88,
     "before the SaveData record"},
    {"array twice", [](Bytes& b) { CopyRange(b, 613, 20, 633); }, 634, "a second array object 3"},
    {"second class record", [](Bytes& b) { CopyRange(b, 88, 525, 613); }, 613,
     "a second class record"},
    {"second library of the same id", [](Bytes& b) { CopyRange(b, 17, 71, 88); }, 89,
     "a second BinaryLibrary with LibraryId 2"},
    {"nine libraries",
     [](Bytes& b) {
         // Each pass inserts in front of the earlier records, so counting down leaves ids 10 to 17
         // in rising order. They differ from each other and from the file's own id 2, so the check
         // for a repeated id cannot fire before the limit on the number of libraries does.
         for (uint8_t id = 17; id >= 10; --id) Replace(b, 88, 0, {0x0C, id, 0, 0, 0, 1, 'L'});
     },
     88 + 7 * 7, "more than 8 BinaryLibrary records"},
    {"a record that has no place", [](Bytes& b) { b[8933] = 0x0A; }, 8933,
     "ObjectNull record is not part of a save file"},
    {"no MessageEnd", [](Bytes& b) { b.pop_back(); }, 8933, "before the stream's MessageEnd"},
    {"missing array", [](Bytes& b) { b.erase(b.begin() + 8823, b.begin() + 8933); }, 8823,
     "'achievementWon' refers to object 8, which the stream does not hold"},
    {"one byte after MessageEnd", [](Bytes& b) { b.push_back(0); }, 8934,
     "1 byte follows the stream's MessageEnd"},
    {"a copy after MessageEnd", [](Bytes& b) { CopyRange(b, 0, 8934, 8934); }, 8934,
     "8934 bytes follow"},
    {"just over 64 KiB", [](Bytes& b) { b.resize(kMaxSaveFileBytes + 1); }, kMaxSaveFileBytes,
     "65537 bytes, more than the 65536"},
    {"10 MB", [](Bytes& b) { b.resize(10 * 1024 * 1024, 0xAB); }, kMaxSaveFileBytes,
     "10485760 bytes"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PatchCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const PatchCase& c, std::ostream* os) {
    *os << c.name;
}

class PatchTest : public ::testing::TestWithParam<PatchCase> {};

TEST_P(PatchTest, IsRefusedWithOffsetAndReason) {
    const PatchCase& c = GetParam();
    Bytes bytes = ReadFixtureBytes("fresh.sav");
    c.patch(bytes);
    DecodedSave decoded;
    SaveDecodeError error;
    // Fatal, because the error's offset and reason mean something only after a refusal.
    ASSERT_FALSE(DecodeSaveData(bytes, decoded, error)) << c.name;
    EXPECT_EQ(error.offset, c.offset) << c.name << ": " << error.Describe();
    EXPECT_NE(error.reason.find(c.reasonPart), std::string::npos)
        << c.name << ": " << error.Describe();
    EXPECT_EQ(error.Describe(), "at offset " + std::to_string(error.offset) + ": " + error.reason);
}

// Test names may hold only letters, digits and underscores and must be unique, so "format version
// 2.0" becomes format_version_2_0. Case names that differ only in punctuation would collide.
INSTANTIATE_TEST_SUITE_P(Damage, PatchTest, ::testing::ValuesIn(kPatchCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
});

TEST(SaveCodecDamage, SecondLibraryCanBeTheRecordsLibrary) {
    Bytes bytes = ReadFixtureBytes("fresh.sav");
    // A BinaryLibrary record with id 7 and the name "Other" before the class record.
    Replace(bytes, 88, 0, {0x0C, 7, 0, 0, 0, 5, 'O', 't', 'h', 'e', 'r'});
    // The inserted record takes 1 + 4 + 1 + 5 = 11 bytes, which moves the class record's LibraryId
    // from 519 to 530. Library 2 stays in the stream unused, so the name must be found through the
    // id and not taken from the first library record.
    StoreI32(bytes, 519 + 11, 7);
    DecodedSave decoded;
    SaveDecodeError error;
    ASSERT_TRUE(DecodeSaveData(bytes, decoded, error)) << error.Describe();
    EXPECT_EQ(decoded.libraryName, "Other");
}

// -------------------------------------------------------- streams built record by record

constexpr int kUnknownMember = -1;

// Tells Build which members to declare and in what order, which ids the arrays get and which array
// records follow. Left unchanged it gives the writer's own layout, as the first test below checks,
// so a refusal can be put down to the change a case makes.
struct Variant {
    SaveData data = RandomSaveRecord(3);
    std::vector<int> order = [] {
        std::vector<int> v(kSaveMemberCount);
        std::iota(v.begin(), v.end(), 0);
        return v;
    }();
    std::array<int32_t, kSaveMemberCount> ids{};  // 0: the default, 3.. in member order
    // Indices of the array members, in the order their records are written. Kept apart from
    // `order`, so a record can be dropped or doubled while the member referring to it stays.
    std::vector<int> arrays = {6, 11, 12, 13, 20, 22};
    int nullMember = -1;
};

// Gives a member's type as the class record declares it. A new MemberInfo is already a Primitive,
// so scalar cases set only the primitive type, while array cases must set the binary type too.
nrbf::MemberInfo WireInfo(int index) {
    nrbf::MemberInfo m;
    if (index == kUnknownMember) {
        m.name = "cheat";
        return m;  // Primitive Int32
    }
    m.name = kSaveMembers[index].name;
    switch (kSaveMembers[index].kind) {
        case SaveMemberKind::Single:
            m.primitiveType = nrbf::PrimitiveType::Single;
            break;
        case SaveMemberKind::Int32:
            m.primitiveType = nrbf::PrimitiveType::Int32;
            break;
        case SaveMemberKind::Boolean:
            m.primitiveType = nrbf::PrimitiveType::Boolean;
            break;
        case SaveMemberKind::DateTime:
            m.primitiveType = nrbf::PrimitiveType::DateTime;
            break;
        case SaveMemberKind::BooleanArray:
            m.binaryType = nrbf::BinaryType::PrimitiveArray;
            m.primitiveType = nrbf::PrimitiveType::Boolean;
            break;
        case SaveMemberKind::Int32Array:
            m.binaryType = nrbf::BinaryType::PrimitiveArray;
            m.primitiveType = nrbf::PrimitiveType::Int32;
            break;
    }
    return m;
}

Bytes Build(const Variant& v) {
    std::array<int32_t, kSaveMemberCount> ids = v.ids;
    int32_t next = 3;
    // Ids left at 0 are counted up from 3, as 1 is the record and 2 the library: members 6, 11,
    // 12, 13, 20 and 22 get 3 to 8. A variant that sets only some ids must keep them clear of the
    // ones handed out here.
    for (int i = 0; i < kSaveMemberCount; ++i) {
        if (IsArrayKind(kSaveMembers[i].kind) && ids[i] == 0) ids[i] = next++;
    }
    Bytes out;
    nrbf::Writer w(out);
    w.WriteSerializationHeader({});
    w.WriteBinaryLibrary(2, kSaveLibraryName);
    std::vector<nrbf::MemberInfo> members;
    for (int i : v.order) members.push_back(WireInfo(i));
    w.WriteClassWithMembersAndTypes(1, "SaveData", members, 2);
    // The values carry no names, so they must follow in the order in which the members were
    // declared above.
    for (int i : v.order) {
        if (i == kUnknownMember) {
            // The unknown member is declared as Int32, so its four bytes must be there, or
            // whatever follows would be read from the wrong place.
            w.WriteInt32(0);
            continue;
        }
        // The field arrives with its own type, and the constexpr chain picks the write for it.
        // What remains after the four scalar types is an array, for which the record holds only a
        // reference or a null; the elements come in the loop below.
        VisitSaveMember(v.data, i, [&](auto&& field) {
            using T = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_same_v<T, float>) {
                w.WriteSingle(field);
            } else if constexpr (std::is_same_v<T, int32_t>) {
                w.WriteInt32(field);
            } else if constexpr (std::is_same_v<T, bool>) {
                w.WriteBoolean(field);
            } else if constexpr (std::is_same_v<T, DateTime>) {
                w.WriteDateTime(field.raw);
            } else if (i == v.nullMember) {
                w.WriteObjectNull();
            } else {
                w.WriteMemberReference(ids[i]);
            }
        });
    }
    // These records are tied to their members by id alone, so their order is free. An index listed
    // twice yields two records with the same id.
    for (int i : v.arrays) {
        VisitSaveMember(v.data, i, [&](auto&& field) {
            using T = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_same_v<T, std::span<const bool>> ||
                          std::is_same_v<T, std::span<const int32_t>>) {
                w.WriteArraySinglePrimitive(ids[i], field);
            }
        });
    }
    w.WriteMessageEnd();
    return out;
}

TEST(SaveCodecForeign, TheStandardVariantIsTheWritersLayout) {
    const Variant v;
    EXPECT_EQ(Build(v), EncodeSaveData(v.data));
}

TEST(SaveCodecForeign, MembersInAnyOrderWithOtherIdsAreMappedByName) {
    std::mt19937 rng(11);
    for (int round = 0; round < 50; ++round) {
        Variant v;
        v.data = RandomSaveRecord(100 + static_cast<uint64_t>(round));
        std::shuffle(v.order.begin(), v.order.end(), rng);
        std::shuffle(v.arrays.begin(), v.arrays.end(), rng);
        int32_t id = 1000 + round;
        // The addition happens before the assignment, so round 0 hands out 1007, 1014, 1021 and so
        // on. As v.arrays is already shuffled, the ids do not follow the member order either.
        for (int i : v.arrays) v.ids[i] = id += 7;
        const Bytes bytes = Build(v);
        DecodedSave decoded;
        SaveDecodeError error;
        ASSERT_TRUE(DecodeSaveData(bytes, decoded, error)) << error.Describe();
        EXPECT_TRUE(SameRecord(decoded.data, v.data)) << "round " << round;
    }
}

struct VariantCase {
    const char* name;
    std::function<void(Variant&)> change;
    const char* reasonPart;
};

// Index 21 is 'biome' and 13 is 'trophyWon'. Erasing the third entry of `arrays` drops member 12,
// whose default id is 5, hence "object 5" in the reason; adding 6 once more repeats object 3. With
// no members at all, the first one of the record is reported.
const VariantCase kVariantCases[] = {
    {"unknown extra member", [](Variant& v) { v.order.push_back(kUnknownMember); },
     "unknown member 'cheat'"},
    {"missing member", [](Variant& v) { v.order.erase(v.order.begin() + 21); },
     "has no member 'biome'"},
    {"member twice", [](Variant& v) { v.order.push_back(1); },
     "member 'highestHangryWave' appears twice"},
    {"array member twice", [](Variant& v) { v.order.push_back(13); },
     "member 'trophyWon' appears twice"},
    {"null array", [](Variant& v) { v.nullMember = 13; }, "member 'trophyWon': null (ObjectNull)"},
    {"array record left out", [](Variant& v) { v.arrays.erase(v.arrays.begin() + 2); },
     "member 'points_per_level' refers to object 5, which the stream does not hold"},
    {"an array record too many", [](Variant& v) { v.arrays.push_back(6); },
     "a second array object 3"},
    {"no members", [](Variant& v) { v.order.clear(); }, "has no member 'highScore'"},
};

void PrintTo(const VariantCase& c, std::ostream* os) {
    *os << c.name;
}

class VariantTest : public ::testing::TestWithParam<VariantCase> {};

TEST_P(VariantTest, IsRefused) {
    const VariantCase& c = GetParam();
    Variant v;
    c.change(v);
    const Bytes bytes = Build(v);
    DecodedSave decoded;
    SaveDecodeError error;
    ASSERT_FALSE(DecodeSaveData(bytes, decoded, error)) << c.name;
    // Strictly below the size: even an array found missing at the end is reported at the
    // MessageEnd byte, which is still part of the stream.
    EXPECT_LT(error.offset, bytes.size()) << c.name;
    EXPECT_NE(error.reason.find(c.reasonPart), std::string::npos)
        << c.name << ": " << error.Describe();
}

INSTANTIATE_TEST_SUITE_P(Foreign, VariantTest, ::testing::ValuesIn(kVariantCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

// ------------------------------------------------------------------- exhaustive damage

TEST(SaveCodecDamage, TruncationAtEveryOffset) {
    for (const char* name : {"fresh.sav", "progress.sav", "old-library.sav"}) {
        const Bytes whole = ReadFixtureBytes(name);
        for (std::size_t n = 0; n < whole.size(); ++n) {
            const Bytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
            DecodedSave decoded;
            SaveDecodeError error;
            ASSERT_FALSE(DecodeSaveData(part, decoded, error)) << name << " cut at " << n;
            // n itself is allowed: a file that lacks just its last byte is refused at the offset
            // where MessageEnd would have been.
            ASSERT_LE(error.offset, n) << name << " cut at " << n << ": " << error.Describe();
            ASSERT_FALSE(error.reason.empty());
        }
    }
}

TEST(SaveCodecDamage, BitFlipAtEveryBit) {
    const Bytes whole = ReadFixtureBytes("progress.sav");
    Bytes flipped = whole;
    // The loops make 8934 * 8 = 71472 flips. A flip among the 8000 bytes of Int32 elements just
    // gives another number, so only a small share of refusals can be demanded at the end.
    int refused = 0;
    for (std::size_t at = 0; at < whole.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            // Computed from `whole`, so exactly one bit differs at a time; the byte is put back
            // after its eighth flip.
            flipped[at] = static_cast<uint8_t>(whole[at] ^ (1u << bit));
            DecodedSave decoded;
            SaveDecodeError error;
            if (DecodeSaveData(flipped, decoded, error)) {
                ASSERT_EQ(EncodeSaveData(decoded.data, decoded.libraryName), flipped)
                    << "flip at " << at << " bit " << bit;
            } else {
                ++refused;
                ASSERT_LE(error.offset, flipped.size()) << error.Describe();
                ASSERT_FALSE(error.reason.empty());
            }
        }
        flipped[at] = whole[at];
    }
    // The structure (612 bytes before the data, the array headers) refuses most of its flips.
    EXPECT_GT(refused, 4000);
}

TEST(SaveCodecDamage, RandomBytes) {
    std::mt19937_64 rng(5);
    for (int round = 0; round < 3000; ++round) {
        Bytes bytes(rng() % 10000);
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(rng());
        DecodedSave decoded;
        SaveDecodeError error;
        // A refusal can be demanded here, since the 17 header bytes alone would have to come out
        // right by chance, and the fixed seed repeats the same inputs. Sizes run from 0 to 9999,
        // below the file size limit.
        ASSERT_FALSE(DecodeSaveData(bytes, decoded, error));
        ASSERT_LE(error.offset, bytes.size());
    }
}

TEST(SaveCodecDamage, RandomBytesAfterAValidStart) {
    const Bytes whole = ReadFixtureBytes("fresh.sav");
    std::mt19937_64 rng(6);
    for (int round = 0; round < 3000; ++round) {
        Bytes bytes = whole;
        const std::size_t from = rng() % whole.size();
        // The new length lies between `from` and from + 8999, so the input can end up shorter or
        // longer than the file. It may even be valid, for instance with from = 8933 and a single
        // tail byte 0x0B, so both outcomes are allowed.
        bytes.resize(from + rng() % 9000);
        for (std::size_t i = from; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(rng());
        ExpectRefusedOrCanonical(bytes, "random tail from " + std::to_string(from));
    }
}

TEST(SaveCodecDamage, RandomByteChanges) {
    const Bytes whole = ReadFixtureBytes("progress.sav");
    std::mt19937_64 rng(8);
    for (int round = 0; round < 5000; ++round) {
        Bytes bytes = whole;
        const int changes = 1 + static_cast<int>(rng() % 8);
        for (int k = 0; k < changes; ++k) {
            // Most changes in the structure before the array data, where they matter.
            const std::size_t at = rng() % 2 ? rng() % 660 : rng() % bytes.size();
            // Two changes can hit the same byte and a drawn value can equal the old one, so an
            // input may stay as it was and be accepted. The range below 660 reaches past the
            // second array's header, which ends at 642.
            bytes[at] = static_cast<uint8_t>(rng());
        }
        ExpectRefusedOrCanonical(bytes, "round " + std::to_string(round));
    }
}

}  // namespace
}  // namespace snaptongue
