#pragma once
// Players are anonymous: the game makes a random token on first use and sends it as
// "Authorization: Bearer TOKEN"; the server keeps only its SHA-256, so a copy of the database
// lets no one post as a player.

#include <string>
#include <string_view>

namespace snaptongue::boards {

// 32 to 128 characters of the URL-safe base64 alphabet.
bool IsWellFormedToken(std::string_view token);
// Lower-case hex.
std::string Sha256Hex(std::string_view bytes);
// `bytes` random bytes from the system's generator, as hex.
std::string RandomHex(int bytes);

}  // namespace snaptongue::boards
