/*
 * Judges a proposed name in one pass over its bytes. DisplayNameProblem takes code points off the
 * front with TakeCodePoint, tests each with IsHidden, and keeps the first and last so that IsSpace
 * can judge the two ends after the loop. The first problem met is the one reported.
 */
#include "server/display_name.h"

#include <cstdint>
#include <optional>

namespace snaptongue::boards {
namespace {

// One code point from the front of `text`, or empty for a bad or overlong sequence.
std::optional<char32_t> TakeCodePoint(std::string_view& text) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    // `text` must not be empty, which the caller's loop condition ensures.
    const uint8_t lead = byte(0);
    size_t length = lead < 0x80         ? 1
                    : (lead >> 5) == 6  ? 2
                    : (lead >> 4) == 14 ? 3
                    : (lead >> 3) == 30 ? 4
                                        : 0;
    // A stray continuation byte such as 0x80 matches no lead pattern and has length 0. A sequence
    // cut short by the end of the text is refused before its missing bytes are read.
    if (length == 0 || text.size() < length) return std::nullopt;
    // The mask keeps the lead's payload bits: for length 3 it is 0x0F, so 0xE2 gives 2.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) >> 6) != 2) return std::nullopt;
        point = (point << 6) | (byte(i) & 0x3F);
    }
    // Indexed by length. The pair 0xC0 0x80 decodes to 0, below the 0x80 a two-byte sequence must
    // reach, so it is refused as overlong.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return std::nullopt;
    text.remove_prefix(length);
    return point;
}

bool IsHidden(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) ||         // controls
           c == 0xAD || c == 0x061C || c == 0x180E ||      // soft hyphen, Arabic mark, Mongolian
           (c >= 0x200B && c <= 0x200F) ||                 // zero widths, left/right marks
           (c >= 0x2028 && c <= 0x202E) ||                 // separators, embeddings, overrides
           (c >= 0x2060 && c <= 0x206F) ||                 // joiners, isolates, deprecated formats
           c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB) ||  // byte order mark, annotations
           (c >= 0xE000 && c <= 0xF8FF) ||                 // private use
           (c & 0xFFFE) == 0xFFFE || (c >= 0xFDD0 && c <= 0xFDEF) ||  // noncharacters
           (c >= 0xE0000 && c <= 0xE007F);                            // tags
}

bool IsSpace(char32_t c) {
    return c == ' ' || c == 0xA0 || c == 0x3000 || (c >= 0x2000 && c <= 0x200A);
}

}  // namespace

std::string DisplayNameProblem(std::string_view name) {
    if (name.empty()) return "the name is empty";
    int count = 0;
    char32_t first = 0, last = 0;
    while (!name.empty()) {
        const std::optional<char32_t> c = TakeCodePoint(name);
        if (!c) return "the name is not valid UTF-8";
        if (IsHidden(*c)) return "the name holds a control or formatting character";
        if (count == 0) first = *c;
        last = *c;
        // Code points are counted, not bytes, so 24 four-byte characters (96 bytes) still fit.
        if (++count > kMaxNameCharacters)
            return "the name is longer than " + std::to_string(kMaxNameCharacters) + " characters";
    }
    if (IsSpace(first) || IsSpace(last)) return "the name starts or ends with a space";
    return "";
}

std::string DefaultDisplayName(std::string_view playerId) {
    return "Frog " + std::string(playerId.substr(0, 4));
}

}  // namespace snaptongue::boards
