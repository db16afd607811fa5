#pragma once
// Reading a number from text the program or its user wrote.

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace snaptongue::app {

// The whole text as a number of type T, else empty (no sign on unsigned types, no spaces).
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace snaptongue::app
