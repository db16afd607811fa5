/*
 * Turns the save record into JSON text and back. Both directions go through VisitSaveMember, which
 * hands over a member by index, and pick the format from the member's C++ type, so a new member of
 * a type already handled needs no change here. Writing appends to one string in list order.
 * Reading is a single forward pass of JsonReader, which stores values straight into the caller's
 * record and stops at the first error; that error is held as an offset and a reason, and turned
 * into a line and column when asked for.
 */
#include "game/save/save_json.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <span>
#include <type_traits>

#include "game/save/json_cursor.h"
#include "game/save/nrbf_reader.h"
#include "game/save/save_members.h"

namespace snaptongue {
namespace {

// ------------------------------------------------------------------------------ writing

void AppendInt(std::string& out, int64_t v) {
    // The longest value, -9223372036854775808, takes 20 characters, so 24 are enough and the
    // result of to_chars needs no check.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

void AppendStamp(std::string& out, DateTime t) {
    const DateTimeKind kind = t.Kind();
    // A Local stamp holds UTC ticks, so the number written here depends on the time zone in force,
    // while raw below does not. The reader takes its value from raw when both are given.
    const int64_t ticks = kind == DateTimeKind::Local ? t.ToLocalTicks() : t.Ticks();
    char raw[24];
    std::snprintf(raw, sizeof raw, "0x%016llX", static_cast<unsigned long long>(t.raw));
    out += "{\"kind\": \"";
    out += DateTimeKindName(kind);
    out += "\", \"ticks\": ";
    AppendInt(out, ticks);
    out += ", \"raw\": \"";
    out += raw;
    out += '"';
    if (kind == DateTimeKind::Local) {
        out += ", \"utcTicks\": ";
        AppendInt(out, t.ToUtcTicks());
    }
    out += ", \"iso\": \"";
    out += ToIsoString(t);
    out += "\"}";
}

// ------------------------------------------------------------------------------ reading

// .NET's float.NaN, which the reference serializer writes for "NaN" (C++'s quiet_NaN is
// 0x7FC00000): the same JSON gives the same bytes from both.
const float kDotNetNaN = std::bit_cast<float>(uint32_t{0xFFC00000});

// A strict reader for the record's fixed shape; it parses each value as the member it is for.
class JsonReader : JsonCursor {
  public:
    explicit JsonReader(std::string_view text) : JsonCursor(text) {}

    bool Run(SaveData& out) {
        SkipWs();
        if (!Expect('{', "the record object")) return false;
        // Indexed like kSaveMembers, so members may come in any order in the text while repeats
        // and gaps are still found.
        std::array<bool, kSaveMemberCount> seen{};
        SkipWs();
        if (Peek() == '}') return Fail("the record has no members");
        for (;;) {
            SkipWs();
            const std::size_t keyAt = pos_;
            std::string key;
            if (Peek() != '"') return Fail("expected a member name");
            if (!ReadString(key)) return false;
            int index = -1;
            for (int i = 0; i < kSaveMemberCount; ++i) {
                if (kSaveMembers[i].name == key) index = i;
            }
            if (index < 0) return FailAt(keyAt, "unknown member \"" + key + "\"");
            if (seen[index]) return FailAt(keyAt, "member \"" + key + "\" appears twice");
            seen[index] = true;
            SkipWs();
            if (!Expect(':', "':'")) return false;
            SkipWs();
            if (!ReadMember(out, index)) {
                // Puts the member's name in front of the reason and leaves the position alone: a
                // 51st trophy reads as "trophyWon": more than 50 elements.
                error_ = "\"" + key + "\": " + error_;
                return false;
            }
            bool more = false;
            if (!NextItem('}', more)) return false;
            if (!more) break;
        }
        for (int i = 0; i < kSaveMemberCount; ++i) {
            if (!seen[i]) {
                return Fail("member \"" + std::string(kSaveMembers[i].name) + "\" is missing");
            }
        }
        SkipWs();
        if (pos_ != s_.size()) return Fail("text after the record object");
        return true;
    }

    SaveJsonError Error() const {
        SaveJsonError e;
        for (std::size_t k = 0; k < errorAt_ && k < s_.size(); ++k) {
            if (s_[k] == '\n') {
                ++e.line;
                e.column = 1;
            } else {
                ++e.column;
            }
        }
        e.reason = error_;
        return e;
    }

  private:
    bool ReadBool(bool& value) {
        if (ReadLiteral("true")) {
            value = true;
            return true;
        }
        if (ReadLiteral("false")) {
            value = false;
            return true;
        }
        return Fail("expected true or false");
    }

    bool ReadFloat(float& value) {
        const std::size_t start = pos_;
        // JSON has no number for NaN or the infinities, so they come as quoted words, spelled as
        // FloatToJson writes them.
        if (Peek() == '"') {
            std::string word;
            if (!ReadString(word)) return false;
            if (word == "NaN") {
                value = kDotNetNaN;
            } else if (word == "Infinity") {
                value = std::numeric_limits<float>::infinity();
            } else if (word == "-Infinity") {
                value = -std::numeric_limits<float>::infinity();
            } else {
                return FailAt(start, "expected a number, \"NaN\", \"Infinity\" or \"-Infinity\"");
            }
            return true;
        }
        std::string_view token;
        bool integral = false;
        if (!ReadNumberToken(token, integral)) return false;
        // Parsing straight to float rounds once, and from_chars ignores the locale, so the
        // shortest text from FloatToJson gives the same float again.
        const auto r = std::from_chars(token.data(), token.data() + token.size(), value);
        if (r.ec == std::errc::result_out_of_range) {
            return FailAt(start, "the number is out of the range of a 32-bit float");
        }
        if (r.ec != std::errc{} || r.ptr != token.data() + token.size()) {
            return FailAt(start, "expected a number");
        }
        return true;
    }

    // Fills the span in place and demands exactly its length: an element too many is caught before
    // it is stored, too few after the closing bracket.
    template <class T>
    bool ReadArray(std::span<T> elements) {
        const std::size_t start = pos_;
        if (Peek() == 'n' && ReadLiteral("null")) {
            return FailAt(start, "null: the record has every array");
        }
        if (!Expect('[', "an array")) return false;
        std::size_t count = 0;
        SkipWs();
        if (Peek() == ']') {
            ++pos_;
        } else {
            for (;;) {
                SkipWs();
                // Must come before the element is read. With a span of 50, count is 50 when a 51st
                // element begins, and reading it would write past the end.
                if (count == elements.size()) {
                    return Fail("more than " + std::to_string(elements.size()) +
                                " elements; the record's array has " +
                                std::to_string(elements.size()));
                }
                if constexpr (std::is_same_v<T, bool>) {
                    if (!ReadBool(elements[count])) return false;
                } else {
                    if (!ReadWhole(elements[count], "from -2147483648 to 2147483647")) return false;
                }
                ++count;
                bool more = false;
                if (!NextItem(']', more)) return false;
                if (!more) break;
            }
        }
        if (count != elements.size()) {
            return FailAt(start, std::to_string(count) + " elements; the record's array has " +
                                     std::to_string(elements.size()));
        }
        return true;
    }

    bool ReadStamp(DateTime& out) {
        // The order matters: seen uses these positions, and the checks below take 0 as kind, 1 as
        // ticks and 2 as raw.
        static constexpr std::array<std::string_view, 5> kKeys = {"kind", "ticks", "raw",
                                                                  "utcTicks", "iso"};
        const std::size_t start = pos_;
        if (!Expect('{', "an object {\"kind\": ..., \"ticks\": ...}")) return false;
        std::array<bool, kKeys.size()> seen{};
        std::string kind;
        int64_t ticks = 0;
        std::string raw;
        std::size_t rawAt = 0;
        SkipWs();
        if (Peek() == '}') return Fail("\"kind\" and \"ticks\" are missing");
        for (;;) {
            SkipWs();
            const std::size_t keyAt = pos_;
            std::string key;
            if (Peek() != '"') return Fail("expected a member name");
            if (!ReadString(key)) return false;
            std::size_t k = 0;
            while (k < kKeys.size() && kKeys[k] != key) ++k;
            if (k == kKeys.size()) return FailAt(keyAt, "unknown member \"" + key + "\"");
            if (seen[k]) return FailAt(keyAt, "member \"" + key + "\" appears twice");
            seen[k] = true;
            SkipWs();
            if (!Expect(':', "':'")) return false;
            SkipWs();
            const std::size_t valueAt = pos_;
            // The value of iso is read and dropped, as is utcTicks below, so a hand edit to either
            // alone does not change the stamp. They must still be a string and a whole number.
            if (key == "kind" || key == "raw" || key == "iso") {
                if (Peek() != '"') return Fail("expected a string");
                std::string value;
                if (!ReadString(value)) return false;
                if (key == "kind") kind = std::move(value);
                if (key == "raw") raw = std::move(value), rawAt = valueAt;
            } else {
                int64_t value = 0;
                if (!ReadWhole(value, "(ticks)")) return false;
                if (key == "ticks") {
                    if (value < 0 || value > DateTime::kMaxTicks) {
                        return FailAt(valueAt, "ticks out of the range 0.." +
                                                   std::to_string(DateTime::kMaxTicks));
                    }
                    ticks = value;
                }
            }
            bool more = false;
            if (!NextItem('}', more)) return false;
            if (!more) break;
        }
        if (!seen[0]) return FailAt(start, "\"kind\" is missing");
        if (!seen[1]) return FailAt(start, "\"ticks\" is missing");
        DateTimeKind want;
        if (kind == "Local") {
            want = DateTimeKind::Local;
        } else if (kind == "Utc") {
            want = DateTimeKind::Utc;
        } else if (kind == "Unspecified") {
            want = DateTimeKind::Unspecified;
        } else {
            return FailAt(start, "kind must be \"Local\", \"Utc\" or \"Unspecified\"");
        }
        // Without raw the stamp is built from ticks. Local ticks are wall-clock time and are
        // converted to UTC first, so the result depends on the time zone in force; an Unspecified
        // stamp has no kind bits, so its ticks are its raw value.
        if (!seen[2]) {
            switch (want) {
                case DateTimeKind::Local:
                    out = DateTime::LocalFromUtcTicks(LocalTicksToUtcTicks(ticks));
                    break;
                case DateTimeKind::Utc:
                    out = DateTime::UtcFromTicks(ticks);
                    break;
                case DateTimeKind::Unspecified:
                    out = DateTime::FromRaw(static_cast<uint64_t>(ticks));
                    break;
            }
            return true;
        }
        return ReadRaw(raw, rawAt, want, ticks, out);
    }

    bool ReadRaw(const std::string& text, std::size_t at, DateTimeKind want, int64_t ticks,
                 DateTime& out) {
        uint64_t raw = 0;
        const char* begin = text.data() + 2;
        const char* end = text.data() + text.size();
        // A length of 3 to 18 leaves 1 to 16 digits, at most 64 bits, so the value cannot
        // overflow. from_chars stops at the first character that is no hex digit, so 0x12G4 is
        // refused because the end was not reached.
        const bool shaped = text.size() > 2 && text.size() <= 18 && text.starts_with("0x");
        const auto r = shaped ? std::from_chars(begin, end, raw, 16) : std::from_chars_result{};
        if (!shaped || r.ec != std::errc{} || r.ptr != end) {
            return FailAt(at, "raw: expected \"0x\" followed by 1 to 16 hex digits");
        }
        const DateTime t = DateTime::FromRaw(raw);
        // The 62 bits for ticks can hold numbers beyond the last date, so the range is checked
        // here as it is for ticks in ReadStamp.
        if (t.Ticks() > DateTime::kMaxTicks) {
            return FailAt(at, "raw: its ticks are past the largest date");
        }
        if (t.Kind() != want) {
            return FailAt(at, std::string("raw: its kind bits say ") + DateTimeKindName(t.Kind()) +
                                  ", \"kind\" says " + DateTimeKindName(want));
        }
        // A Local "ticks" is wall-clock time, in the writer's zone and by either convention
        // (the game's or the reference serializer's); "raw" is what counts.
        if (want != DateTimeKind::Local && t.Ticks() != ticks) {
            return FailAt(at, "raw: its ticks " + std::to_string(t.Ticks()) +
                                  " do not agree with \"ticks\" " + std::to_string(ticks));
        }
        out = t;
        return true;
    }

    // The lambda is compiled for each member type, and the type picks the parser. Scalars arrive
    // by reference and arrays as spans, so the parsers write into the record itself. Every branch
    // must return bool, since the visitor has one return type for all members.
    bool ReadMember(SaveData& out, int index) {
        return VisitSaveMember(out, index, [&](auto&& field) {
            using T = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_same_v<T, float>) {
                return ReadFloat(field);
            } else if constexpr (std::is_same_v<T, int32_t>) {
                return ReadWhole(field, "from -2147483648 to 2147483647");
            } else if constexpr (std::is_same_v<T, bool>) {
                return ReadBool(field);
            } else if constexpr (std::is_same_v<T, DateTime>) {
                return ReadStamp(field);
            } else {
                return ReadArray(field);
            }
        });
    }
};

}  // namespace

std::string FloatToJson(float value) {
    // The sign and payload of a NaN are not written; reading gives kDotNetNaN whatever the bits
    // were.
    if (std::isnan(value)) return "\"NaN\"";
    if (std::isinf(value)) return value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    char buf[32];
    // Without a precision, to_chars gives the fewest digits that identify the float: 0.1f becomes
    // 0.1, not 0.100000001.
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string SaveDataToJson(const SaveData& data) {
    std::string out;
    // Room for a fresh record: 2000 zeros at 3 characters are about 6000, 260 times false at 7
    // about 1820, and the rest is names and scalars. A longer record still works, as the string
    // grows.
    out.reserve(9000);
    out += "{\n";
    for (int i = 0; i < kSaveMemberCount; ++i) {
        out += "  \"";
        out += kSaveMembers[i].name;
        out += "\": ";
        VisitSaveMember(data, i, [&](auto&& field) {
            using T = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_same_v<T, float>) {
                out += FloatToJson(field);
            } else if constexpr (std::is_same_v<T, int32_t>) {
                AppendInt(out, field);
            } else if constexpr (std::is_same_v<T, bool>) {
                out += field ? "true" : "false";
            } else if constexpr (std::is_same_v<T, DateTime>) {
                AppendStamp(out, field);
            } else {
                out += '[';
                for (std::size_t k = 0; k < field.size(); ++k) {
                    if (k != 0) out += ", ";
                    // The record is const here, so the span's element type is const bool. Testing
                    // for a span of plain bool would not match, and flags would be written as 0
                    // and 1, which ReadBool refuses.
                    if constexpr (std::is_same_v<T, std::span<const bool>>) {
                        out += field[k] ? "true" : "false";
                    } else {
                        AppendInt(out, field[k]);
                    }
                }
                out += ']';
            }
        });
        out += i + 1 < kSaveMemberCount ? ",\n" : "\n";
    }
    out += "}\n";
    return out;
}

std::string SaveJsonError::Describe() const {
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + reason;
}

bool SaveDataFromJson(std::string_view text, SaveData& out, SaveJsonError& error) {
    JsonReader reader(text);
    // Values go into out as they are parsed, so a failure half-way leaves some members replaced
    // and others not. A caller that needs its old record must parse into another one.
    if (reader.Run(out)) return true;
    error = reader.Error();
    return false;
}

}  // namespace snaptongue
