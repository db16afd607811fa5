#pragma once
// Base64 (RFC 4648, with padding) for the binary data a replay file carries on a text line.

#include <optional>
#include <string>
#include <string_view>

namespace snaptongue::app {

std::string EncodeBase64(std::string_view bytes);
// Empty when `text` is not padded base64.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace snaptongue::app
