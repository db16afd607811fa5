/*
 * Moves one position forward through a text view, and each reader either consumes its token or
 * records a failure and returns false. Since just the first failure is stored, a caller can pass
 * false up through nested readers without losing the original cause. Whitespace is skipped by
 * SkipWs and NextItem alone, so callers skip it themselves before reading a value or testing for
 * the end. Strings are decoded byte by byte and checked as UTF-8 once complete; whole numbers are
 * first cut out as a token by JSON's grammar and then converted.
 */
#pragma once
// A cursor over JSON text for strict hand-written readers (the save record's JSON, the local
// leaderboard record): whitespace, punctuation, strings with their escapes decoded and their
// UTF-8 checked, number tokens and whole numbers. The first failure's place and reason are kept.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "game/save/nrbf_reader.h"

namespace snaptongue {

class JsonCursor {
  public:
    // Only a view is kept, so the text must outlive the cursor and any token taken from it.
    explicit JsonCursor(std::string_view text) : s_(text) {}

    // Returns NUL at the end, which matches no JSON punctuation, so callers can compare without a
    // bounds check of their own.
    char Peek() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }

    // An empty error_ means that nothing has failed yet, so a reason must not be empty or a later
    // failure would replace it.
    bool FailAt(std::size_t at, std::string reason) {
        if (error_.empty()) {
            errorAt_ = at;
            error_ = std::move(reason);
        }
        return false;
    }
    bool Fail(std::string reason) { return FailAt(pos_, std::move(reason)); }

    void SkipWs() {
        while (pos_ < s_.size() &&
               (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r')) {
            ++pos_;
        }
    }

    // After an item of a list closed by `close`: a ',' (more to come) or the close must follow.
    bool NextItem(char close, bool& more) {
        // Whitespace is skipped before the separator but not after it. With close ']' and the text
        // " , 2]", more becomes true and the cursor stops at " 2]".
        SkipWs();
        if (Peek() != ',' && Peek() != close) {
            return Fail(std::string("expected ',' or '") + close + "'");
        }
        more = Peek() == ',';
        ++pos_;
        return true;
    }

    // Tests the very next character without skipping whitespace; on a mismatch the cursor stays
    // where it is.
    bool Expect(char c, const char* what) {
        if (Peek() != c) return Fail(std::string("expected ") + what);
        ++pos_;
        return true;
    }

    // Each branch puts the length marker in the lead byte and six bits in each following byte:
    // 0x20AC becomes E2 82 AC. The value must be a code point up to 0x10FFFF and no surrogate,
    // which ReadString ensures before calling.
    static void AppendUtf8(std::string& out, uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | cp >> 6);
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | cp >> 12);
            out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | cp >> 18);
            out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    bool ReadHex4(uint32_t& v) {
        // The subtraction cannot wrap because pos_ never passes the end of the text. Checking all
        // four digits here lets the loop index without further tests.
        if (s_.size() - pos_ < 4) return Fail("bad \\u escape");
        v = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = s_[pos_++];
            v <<= 4;
            if (c >= '0' && c <= '9') {
                v |= static_cast<uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                v |= static_cast<uint32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                v |= static_cast<uint32_t>(c - 'A' + 10);
            } else {
                return FailAt(pos_ - 1, "bad \\u escape");
            }
        }
        return true;
    }

    // At the opening quote.
    bool ReadString(std::string& out) {
        // Kept so that an unterminated or badly encoded string is reported at its opening quote.
        // Decoded text is appended to out, which is not cleared first.
        const std::size_t start = pos_;
        ++pos_;
        for (;;) {
            if (pos_ >= s_.size()) return FailAt(start, "unterminated string");
            const char c = s_[pos_];
            if (c == '"') {
                ++pos_;
                break;
            }
            // The cast matters where char is signed: bytes from 0x80 up would otherwise be
            // negative and be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20) return Fail("control character in a string");
            if (c != '\\') {
                out += c;
                ++pos_;
                continue;
            }
            ++pos_;
            if (pos_ >= s_.size()) return FailAt(start, "unterminated string");
            const char e = s_[pos_++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    uint32_t cp = 0;
                    if (!ReadHex4(cp)) return false;
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        uint32_t low = 0;
                        if (s_.substr(pos_, 2) != "\\u")
                            return Fail("lone surrogate in \\u escape");
                        pos_ += 2;
                        if (!ReadHex4(low)) return false;
                        if (low < 0xDC00 || low > 0xDFFF) return Fail("bad surrogate pair");
                        // Each half carries ten bits above the 0x10000 base: D83D and DE00 give
                        // 0x10000 + 0xF400 + 0x200 = 0x1F600.
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        return Fail("lone surrogate in \\u escape");
                    }
                    AppendUtf8(out, cp);
                    break;
                }
                default:
                    return FailAt(pos_ - 1, "bad escape in a string");
            }
        }
        std::size_t badAt = 0;
        // Escapes yield valid sequences by construction, so this catches bad raw bytes copied from
        // the input.
        if (!nrbf::IsValidUtf8(out, badAt)) return FailAt(start, "a string that is not UTF-8");
        return true;
    }

    // A JSON number token; `integral` is false when it has a fraction or an exponent.
    bool ReadNumberToken(std::string_view& token, bool& integral) {
        const std::size_t start = pos_;
        integral = true;
        auto digit = [&] { return pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9'; };
        if (Peek() == '-') ++pos_;
        if (!digit()) return FailAt(start, "expected a number");
        // A leading zero stands alone, as JSON requires: "012" gives the token "0" and leaves "12"
        // for the caller's next check to meet.
        if (s_[pos_] == '0') {
            ++pos_;
        } else {
            while (digit()) ++pos_;
        }
        if (Peek() == '.') {
            integral = false;
            ++pos_;
            if (!digit()) return Fail("bad number");
            while (digit()) ++pos_;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            integral = false;
            ++pos_;
            if (Peek() == '+' || Peek() == '-') ++pos_;
            if (!digit()) return Fail("bad number");
            while (digit()) ++pos_;
        }
        token = s_.substr(start, pos_ - start);
        return true;
    }

    template <class Int>
    bool ReadWhole(Int& value, const char* range) {
        // The type Int sets the accepted range, while range is just text for the message. The form
        // counts too: "1e3" and "2.0" are refused although their values are whole.
        const std::size_t start = pos_;
        std::string_view token;
        bool integral = false;
        if (!ReadNumberToken(token, integral)) return false;
        if (!integral) return FailAt(start, std::string("expected a whole number ") + range);
        const auto r = std::from_chars(token.data(), token.data() + token.size(), value);
        // from_chars reports overflow through ec and leaves value unchanged. A minus sign with an
        // unsigned Int also ends here.
        if (r.ec != std::errc{} || r.ptr != token.data() + token.size()) {
            return FailAt(start, std::string("expected a whole number ") + range);
        }
        return true;
    }

    // A mismatch records no error and moves nothing, so a caller can try several words in turn.
    // Just the prefix is compared; what follows the word is not examined.
    bool ReadLiteral(std::string_view word) {
        if (s_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    // Trailing whitespace counts as unread text, so SkipWs has to run first.
    bool AtEnd() const { return pos_ == s_.size(); }

  protected:
    std::string_view s_;
    std::size_t pos_ = 0;
    std::size_t errorAt_ = 0;
    std::string error_;
};

}  // namespace snaptongue
