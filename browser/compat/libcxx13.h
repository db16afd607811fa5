/*
 * Puts its replacements straight into namespace std, so callers use the standard names. The range
 * algorithms take whole ranges, not iterator pairs; most pass begin and end to the classic
 * algorithm and apply the projection inside the comparison. The number overloads go through
 * libcxx13_compat, which lets the C library convert and then shapes the text, end pointer and
 * error code as the standard functions do.
 */
#pragma once
// Debian's Emscripten ships libc++ 13, which lacks a few C++20 pieces the game uses: the ranges
// algorithms, std::bit_cast, floating-point to_chars/from_chars and <coroutine> (it has
// <experimental/coroutine>, see compat/coroutine). The web build includes this header in every
// file; the desktop builds never see it.

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>

namespace std {

// The builtin also works in constant expressions, where a memcpy would not; the constraint rejects
// types of different sizes.
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

namespace ranges {

template <class R, class Pred, class Proj = identity>
constexpr bool any_of(R&& r, Pred pred, Proj proj = {}) {
    for (auto&& x : r)
        if (std::invoke(pred, std::invoke(proj, x))) return true;
    return false;
}

template <class R, class Pred, class Proj = identity>
constexpr auto find_if(R&& r, Pred pred, Proj proj = {}) {
    // Returns the end iterator when nothing matches. The result is a plain iterator, so the range
    // must outlive it.
    auto it = std::begin(r);
    for (; it != std::end(r); ++it)
        if (std::invoke(pred, std::invoke(proj, *it))) break;
    return it;
}

template <class R, class T, class Proj = identity>
constexpr auto find(R&& r, const T& value, Proj proj = {}) {
    // The projection is passed on, so the lambda compares values that are already projected.
    return ranges::find_if(
        r, [&](auto&& x) { return x == value; }, proj);
}

template <class R, class Comp = ranges::less, class Proj = identity>
constexpr bool is_sorted(R&& r, Comp comp = {}, Proj proj = {}) {
    return std::is_sorted(std::begin(r), std::end(r), [&](auto&& a, auto&& b) {
        return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b));
    });
}

template <class R, class T, class Comp = ranges::less, class Proj = identity>
constexpr auto lower_bound(R&& r, const T& value, Comp comp = {}, Proj proj = {}) {
    // Only the elements are projected; `value` is compared as it is. The range must already be
    // ordered by the same comparison and projection.
    return std::lower_bound(std::begin(r), std::end(r), value, [&](auto&& x, const T& v) {
        return std::invoke(comp, std::invoke(proj, x), v);
    });
}

template <class R, class Comp = ranges::less, class Proj = identity>
constexpr void sort(R&& r, Comp comp = {}, Proj proj = {}) {
    // Like std::sort, this may reorder elements that compare equal.
    std::sort(std::begin(r), std::end(r), [&](auto&& a, auto&& b) {
        return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b));
    });
}

template <class R, class Comp = ranges::less, class Proj = identity>
constexpr auto min_element(R&& r, Comp comp = {}, Proj proj = {}) {
    // The first of several equal minimums wins, and an empty range gives its end iterator.
    // max_element below follows the same two rules.
    return std::min_element(std::begin(r), std::end(r), [&](auto&& a, auto&& b) {
        return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b));
    });
}

template <class R, class Comp = ranges::less, class Proj = identity>
constexpr auto max_element(R&& r, Comp comp = {}, Proj proj = {}) {
    return std::max_element(std::begin(r), std::end(r), [&](auto&& a, auto&& b) {
        return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b));
    });
}

template <class R, class T>
constexpr void fill(R&& r, const T& value) {
    std::fill(std::begin(r), std::end(r), value);
}

}  // namespace ranges

namespace libcxx13_compat {

// Float text goes through strtof so that it is rounded once; reading a double and narrowing it
// could round twice.
template <class F>
F Parse(const char* text, char** end) {
    if constexpr (is_same_v<F, float>)
        return std::strtof(text, end);
    else
        return std::strtod(text, end);
}

// The shortest digits that read back as `value`, in the shorter of the fixed and scientific
// forms (fixed on a tie), as std::to_chars writes them.
template <class F>
to_chars_result ShortestToChars(char* first, char* last, F value) {
    char sci[64];
    // Adds a digit at a time until the text reads back as the same F: 0.1 stops at one digit,
    // "1e-01". 17 digits are enough for any double. NaN never equals itself, so it runs to the
    // limit and gets its text further down.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(value));
        if (Parse<F>(sci, nullptr) == value || digits == 17) break;
    }
    std::string text = sci;
    if (std::isfinite(value) && value != 0) {
        const size_t e = text.find('e');
        const int exponent = std::atoi(text.c_str() + e + 1);
        // Splits the text into sign, digits and exponent, from which both forms are built. For
        // -0.00125 the digits are "125" and the exponent is -3; scientific is "-1.25e-03" with 9
        // characters, fixed is "-0.00125" with 8, so fixed is chosen.
        std::string mantissa = text.substr(0, e);
        const bool negative = mantissa[0] == '-';
        if (negative) mantissa.erase(0, 1);
        std::string digitsOnly;
        for (char c : mantissa)
            if (c != '.') digitsOnly += c;
        // Scientific as to_chars writes it: no trailing '.', a two-digit exponent at least.
        char exp[16];
        std::snprintf(exp, sizeof exp, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        std::string scientific = (negative ? "-" : "") + digitsOnly.substr(0, 1) +
                                 (digitsOnly.size() > 1 ? "." + digitsOnly.substr(1) : "") + exp;
        std::string fixed;
        const int n = static_cast<int>(digitsOnly.size());
        // A whole number: zeros fill the places after the last digit. 1500 has digits "15" and
        // exponent 3, so two zeros follow.
        if (exponent >= n - 1) {
            fixed = digitsOnly + std::string(exponent - (n - 1), '0');
        } else if (exponent >= 0) {
            // The point falls among the digits: 12.5 has "125" and exponent 1, giving "12" and
            // "5".
            fixed = digitsOnly.substr(0, exponent + 1) + "." + digitsOnly.substr(exponent + 1);
        } else {
            fixed = "0." + std::string(-exponent - 1, '0') + digitsOnly;
        }
        if (negative) fixed.insert(0, "-");
        // 10000 is five characters either way and stays fixed; 100000 is longer than "1e+05" and
        // becomes scientific.
        text = fixed.size() <= scientific.size() ? fixed : scientific;
    } else if (value == 0) {
        text = std::signbit(value) ? "-0" : "0";
    } else {
        text = std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
    }
    // The length is checked before anything is written, so a short buffer is left untouched. No
    // terminating zero is added on success.
    if (static_cast<size_t>(last - first) < text.size()) return {last, errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), errc{}};
}

// A decimal number in the general format (no leading '+' or white space, as from_chars).
template <class F>
from_chars_result ParseChars(const char* first, const char* last, F& value) {
    // The C parsers would skip leading white space and accept a plus sign, so both are turned away
    // before the call.
    if (first == last || *first == '+' || std::isspace(static_cast<unsigned char>(*first)))
        return {first, errc::invalid_argument};
    // The C parsers need a terminating zero, which the caller's range may lack; the copy also
    // keeps them from reading past `last`.
    const std::string text(first, last);
    char* end = nullptr;
    // The C parsers set errno on a range error but never clear it, so an old ERANGE would look
    // like a failure here.
    errno = 0;
    const F parsed = Parse<F>(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    // Carries the stop position from the copy back to the caller's own text. `value` is written
    // only on success.
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = parsed;
    return {stop, errc{}};
}

}  // namespace libcxx13_compat

// The overload keeps the type as float, so 0.1f gives "0.1" and not the longer digits of its exact
// value.
inline to_chars_result to_chars(char* first, char* last, float value) {
    return libcxx13_compat::ShortestToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return libcxx13_compat::ShortestToChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return libcxx13_compat::ParseChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return libcxx13_compat::ParseChars(first, last, value);
}

}  // namespace std
