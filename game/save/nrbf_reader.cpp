/*
 * Turns little-endian bytes into checked values by moving one cursor, pos_, over the input span.
 * Small readers for bytes, integers and strings do the bounds checks, and the record readers chain
 * them in wire order, stopping at the first false. Record readers start after the record type
 * byte, which the caller has taken with ReadRecordType. Failures go through Fail, which keeps the
 * first one with its offset; the cursor is not rewound, so a Reader is not meant to continue after
 * an error. Names and array data stay views into the input, which must outlive them.
 */
#include "game/save/nrbf_reader.h"

#include <bit>
#include <cstring>

namespace snaptongue::nrbf {
namespace {

// Gives two digits in every case, so 0x0A reads as "0A" in messages.
std::string HexByte(uint8_t b) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return std::string{kDigits[b >> 4], kDigits[b & 15]};
}

// The views may point at temporaries such as std::to_string results, which live until the end of
// the calling expression; the text is copied out before then.
std::string Cat(std::initializer_list<std::string_view> parts) {
    std::string s;
    for (std::string_view p : parts) s += p;
    return s;
}

// Assembling byte by byte makes the result independent of the host's byte order and of alignment:
// 78 56 34 12 gives 0x12345678. Each byte is widened before its shift so that the top one does not
// shift into a signed int's sign bit. Callers check the length first.
uint32_t LoadU32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

uint64_t LoadU64(const uint8_t* p) {
    return uint64_t{LoadU32(p)} | uint64_t{LoadU32(p + 4)} << 32;
}

}  // namespace

// Decodes each sequence and then checks its value, since the bit patterns alone would admit
// overlong forms and surrogates. badAt is the index of the lead byte even when a later byte is at
// fault, and it is left unset on success.
bool IsValidUtf8(std::string_view text, std::size_t& badAt) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        // ASCII, the usual case, eight bytes at a time.
        if (n - i >= 8) {
            uint64_t word;
            // memcpy avoids a misaligned read. The mask tests the top bit of each byte, so the
            // host's byte order does not matter; a word with any such bit is handled byte by byte
            // below.
            std::memcpy(&word, s + i, 8);
            if ((word & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t len;
        uint32_t cp;
        uint32_t min;
        // The lead byte gives the length, its payload bits and the smallest value that needs this
        // length. A continuation byte in lead position, such as 0x80, matches none of the
        // patterns.
        if ((c & 0xE0) == 0xC0) {
            len = 2, cp = c & 0x1F, min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3, cp = c & 0x0F, min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4, cp = c & 0x07, min = 0x10000;
        } else {
            badAt = i;
            return false;
        }
        // Must come before the loop, which would otherwise read past the end of a sequence cut
        // short.
        if (n - i < len) {
            badAt = i;
            return false;
        }
        for (std::size_t k = 1; k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) {
                badAt = i;
                return false;
            }
            cp = cp << 6 | (s[i + k] & 0x3F);
        }
        // C0 80 decodes to 0, below its minimum of 0x80, so it is overlong. ED A0 80 gives the
        // surrogate 0xD800, and F4 90 80 80 gives 0x110000, past the last code point.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            badAt = i;
            return false;
        }
        i += len;
    }
    return true;
}

// Later failures are ignored, so the message names the original cause and not a consequence of it.
bool Reader::Fail(std::size_t offset, std::string reason) {
    if (!failed_) {
        failed_ = true;
        error_.offset = offset;
        error_.reason = std::move(reason);
    }
    return false;
}

// Edits the stored reason directly, so it belongs only after a call that has failed. The offset
// stays that of the original failure.
bool Reader::AddContext(std::string_view memberName) {
    error_.reason = Cat({"member '", memberName, "': ", error_.reason});
    return false;
}

// Compares against the bytes left instead of adding n to pos_, so a large n cannot overflow. It
// does not move the cursor; the caller does that after reading.
bool Reader::Need(std::size_t n, std::string_view what) {
    if (Remaining() >= n) return true;
    return Fail(pos_, Cat({"the data ends inside ", what, ": ", std::to_string(n),
                           " bytes needed, ", std::to_string(Remaining()), " left"}));
}

bool Reader::ReadByte(uint8_t& value, std::string_view what) {
    if (!Need(1, what)) return false;
    value = bytes_[pos_++];
    return true;
}

bool Reader::ReadInt32(int32_t& value, std::string_view what) {
    if (!Need(4, what)) return false;
    value = static_cast<int32_t>(LoadU32(bytes_.data() + pos_));
    pos_ += 4;
    return true;
}

bool Reader::ReadUInt64(uint64_t& value, std::string_view what) {
    if (!Need(8, what)) return false;
    value = LoadU64(bytes_.data() + pos_);
    pos_ += 8;
    return true;
}

bool Reader::ReadSingle(float& value, std::string_view what) {
    if (!Need(4, what)) return false;
    // Reinterprets the bits without conversion, so every pattern is accepted, NaNs and infinities
    // included.
    value = std::bit_cast<float>(LoadU32(bytes_.data() + pos_));
    pos_ += 4;
    return true;
}

bool Reader::ReadBoolean(bool& value, std::string_view what) {
    // Taken before the read so that the message points at the bad byte and not past it. The other
    // checked readers do the same.
    const std::size_t at = pos_;
    uint8_t b = 0;
    if (!ReadByte(b, what)) return false;
    if (b > 1) {
        return Fail(at, Cat({what, ": Boolean byte ", HexByte(b), " is neither 00 nor 01"}));
    }
    value = b == 1;
    return true;
}

bool Reader::ReadDateTime(uint64_t& raw, std::string_view what) {
    const std::size_t at = pos_;
    if (!ReadUInt64(raw, what)) return false;
    // The top two bits are the kind, so they are masked off for the range check, while raw keeps
    // them for the caller. raw has already been written when the check fails.
    const auto ticks = static_cast<int64_t>(raw & ((uint64_t{1} << 62) - 1));
    if (ticks > kMaxDateTimeTicks) {
        return Fail(at,
                    Cat({what, ": DateTime ticks ", std::to_string(ticks),
                         " are past the largest date (", std::to_string(kMaxDateTimeTicks), ")"}));
    }
    return true;
}

bool Reader::ReadString(std::string_view& value, std::string_view what) {
    const std::size_t at = pos_;
    // 7-bit encoded length: at most 5 bytes, the fifth holding the top 3 bits of an Int32.
    uint32_t length = 0;
    for (int i = 0;; ++i) {
        // Need cannot succeed here, as no byte is left; it is called to produce the usual "data
        // ends inside" message.
        if (AtEnd()) return Need(1, Cat({"the length of ", what}));
        const uint8_t b = bytes_[pos_++];
        // Four bytes supply 28 bits, so the fifth may add three, for a maximum of 2147483647. The
        // test also refuses a continuation bit in the fifth byte, which is what bounds the loop
        // and keeps the shift at 28 or less.
        if (i == 4 && b > 0x07) {
            return Fail(at, Cat({"the length of ", what,
                                 " does not fit a 5-byte 7-bit-encoded Int32 (fifth byte ",
                                 HexByte(b), ")"}));
        }
        // Low groups come first: E8 07 gives 0x68 + (7 << 7) = 104 + 896 = 1000.
        length |= uint32_t{b & 0x7Fu} << (7 * i);
        if ((b & 0x80) == 0) break;
    }
    // Has to precede the view below, which trusts the length.
    if (length > Remaining()) {
        return Fail(at, Cat({what, " claims ", std::to_string(length), " bytes, only ",
                             std::to_string(Remaining()), " are left"}));
    }
    value = std::string_view(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    std::size_t badAt = 0;
    if (!IsValidUtf8(value, badAt)) {
        // pos_ still marks the first text byte here, so adding badAt gives the exact input offset.
        // The cursor moves on only after the check.
        return Fail(pos_ + badAt, Cat({what, " is not valid UTF-8 (bad byte ",
                                       HexByte(bytes_[pos_ + badAt]), ")"}));
    }
    pos_ += length;
    return true;
}

// Zero and negative ids are refused. The header's RootId and HeaderId do not come through here,
// since HeaderId may be negative, as its default of -1 shows.
bool Reader::ReadPositiveId(int32_t& id, std::string_view what) {
    const std::size_t at = pos_;
    if (!ReadInt32(id, what)) return false;
    if (id <= 0) return Fail(at, Cat({what, " is ", std::to_string(id), ", not a positive id"}));
    return true;
}

bool Reader::ReadRecordType(RecordType& type) {
    const std::size_t at = pos_;
    uint8_t code = 0;
    if (!ReadByte(code, "a record type")) return false;
    // The check comes before the cast so that type holds only named enumerators. A known code may
    // still be a record that has no reader here; choosing what to accept is up to the caller.
    if (!IsKnownRecordType(code)) {
        return Fail(at, Cat({"unknown record type ", HexByte(code)}));
    }
    type = static_cast<RecordType>(code);
    return true;
}

bool Reader::ReadSerializationHeader(SerializationHeader& header) {
    if (!ReadInt32(header.rootId, "the header's RootId") ||
        !ReadInt32(header.headerId, "the header's HeaderId")) {
        return false;
    }
    // A wrong version is reported at MajorVersion, whichever of the two numbers differs.
    const std::size_t versionAt = pos_;
    if (!ReadInt32(header.majorVersion, "the header's MajorVersion") ||
        !ReadInt32(header.minorVersion, "the header's MinorVersion")) {
        return false;
    }
    if (header.majorVersion != 1 || header.minorVersion != 0) {
        return Fail(versionAt, Cat({"format version ", std::to_string(header.majorVersion), ".",
                                    std::to_string(header.minorVersion),
                                    " is not the only version there is, 1.0"}));
    }
    return true;
}

bool Reader::ReadBinaryLibrary(BinaryLibrary& library) {
    return ReadPositiveId(library.libraryId, "the LibraryId of a BinaryLibrary") &&
           ReadString(library.name, "the library name");
}

bool Reader::ReadPrimitiveTypeCode(PrimitiveType& type, std::string_view what) {
    const std::size_t at = pos_;
    uint8_t code = 0;
    if (!ReadByte(code, what)) return false;
    if (!IsKnownPrimitiveType(code)) {
        return Fail(at, Cat({what, ": unknown primitive type ", HexByte(code)}));
    }
    type = static_cast<PrimitiveType>(code);
    return true;
}

bool Reader::ReadAdditionalInfo(MemberInfo& m) {
    const std::string_view what = "the AdditionalInfo";
    const std::size_t at = pos_;
    // Set even for types that carry no additional info; the offset is then simply where the next
    // item begins.
    m.infoOffset = at;
    switch (m.binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            if (!ReadPrimitiveTypeCode(m.primitiveType, what)) return false;
            // Both are known primitive codes, so ReadPrimitiveTypeCode lets them through, but
            // neither can be the type of a primitive member or array element.
            if (m.primitiveType == PrimitiveType::String ||
                m.primitiveType == PrimitiveType::Null) {
                return Fail(at, Cat({what, ": ", PrimitiveTypeName(m.primitiveType),
                                     " is not allowed here"}));
            }
            return true;
        case BinaryType::SystemClass:
            return ReadString(m.className, what);
        case BinaryType::Class:
            return ReadString(m.className, what) && ReadPositiveId(m.classLibraryId, what);
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray:
            return true;
    }
    // Reached only if binaryType holds no named enumerator, which the caller's IsKnownBinaryType
    // check is there to prevent.
    return Fail(at, "unreachable binary type");
}

bool Reader::ReadClassWithMembersAndTypes(ClassInfo& info) {
    // The record type byte has already been read, so the record starts one byte back. The test for
    // zero prevents wrapping when the body is read from the very start of the input.
    info.offset = pos_ == 0 ? 0 : pos_ - 1;
    if (!ReadPositiveId(info.objectId, "the ObjectId of a class record") ||
        !ReadString(info.name, "the class name")) {
        return false;
    }
    const std::size_t countAt = pos_;
    int32_t count = 0;
    if (!ReadInt32(count, "the MemberCount")) return false;
    // Each member takes at least a one-byte name length and a one-byte BinaryTypeEnum.
    if (count < 0 || static_cast<std::size_t>(count) > Remaining() / 2) {
        return Fail(countAt,
                    Cat({"MemberCount ", std::to_string(count), " of class '", info.name,
                         "' does not fit the ", std::to_string(Remaining()), " bytes left"}));
    }
    // Clearing first makes resize build every member anew, so a reused ClassInfo carries no type
    // details over from an earlier record.
    info.members.clear();
    info.members.resize(static_cast<std::size_t>(count));
    // The wire holds all names, then all type codes, then all additional infos, hence three passes
    // over the same members. Merging them would misread the stream.
    for (MemberInfo& m : info.members) {
        m.offset = pos_;
        if (!ReadString(m.name, "a member name")) return false;
    }
    for (MemberInfo& m : info.members) {
        const std::size_t at = pos_;
        m.typeOffset = at;
        uint8_t code = 0;
        if (!ReadByte(code, "the BinaryTypeEnum")) return AddContext(m.name);
        if (!IsKnownBinaryType(code)) {
            // Names the member itself, so AddContext is not used here; it would repeat the prefix.
            return Fail(at, Cat({"member '", m.name, "': unknown BinaryTypeEnum ", HexByte(code)}));
        }
        m.binaryType = static_cast<BinaryType>(code);
    }
    for (MemberInfo& m : info.members) {
        if (!ReadAdditionalInfo(m)) return AddContext(m.name);
    }
    // The LibraryId closes the record's description. The cursor now stands at the first member
    // value, which the caller reads according to info.members.
    return ReadPositiveId(info.libraryId, "the LibraryId of the class record");
}

bool Reader::ReadMemberReference(int32_t& idRef) {
    return ReadPositiveId(idRef, "the IdRef of a MemberReference");
}

bool Reader::ReadArraySinglePrimitive(PrimitiveArray& array) {
    array.offset = pos_ == 0 ? 0 : pos_ - 1;
    if (!ReadPositiveId(array.objectId, "the ObjectId of an array")) return false;
    const std::size_t lengthAt = pos_;
    if (!ReadInt32(array.length, "the Length of an array")) return false;
    if (array.length < 0) {
        return Fail(lengthAt, Cat({"array ", std::to_string(array.objectId), " has length ",
                                   std::to_string(array.length)}));
    }
    const std::size_t typeAt = pos_;
    if (!ReadPrimitiveTypeCode(array.elementType, "the element type of an array")) return false;
    const int size = PrimitiveSize(array.elementType);
    // Without a fixed size the byte count cannot be worked out from the length.
    if (size == 0) {
        return Fail(typeAt, Cat({"arrays of ", PrimitiveTypeName(array.elementType),
                                 " are not supported"}));
    }
    // The count against the bytes left, before anything is sized by it.
    const auto need = static_cast<uint64_t>(array.length) * static_cast<uint64_t>(size);
    if (need > Remaining()) {
        return Fail(lengthAt,
                    Cat({"array ", std::to_string(array.objectId), " claims ",
                         std::to_string(array.length), " elements (", std::to_string(need),
                         " bytes), only ", std::to_string(Remaining()), " bytes are left"}));
    }
    array.dataOffset = pos_;
    // Elements are neither copied nor decoded; data covers exactly the bytes counted above, and
    // the cursor then skips past them.
    array.data = bytes_.subspan(pos_, static_cast<std::size_t>(need));
    pos_ += static_cast<std::size_t>(need);
    return true;
}

}  // namespace snaptongue::nrbf
