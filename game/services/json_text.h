#pragma once
// Text for the JSON lines the local services write.

#include <string>
#include <string_view>

namespace snaptongue {

// A JSON string literal: quotes, and escapes for what JSON needs escaped.
std::string JsonQuoted(std::string_view text);

}  // namespace snaptongue
