#pragma once
// Display names are shown to every player: 1 to 24 characters of valid UTF-8, no control,
// formatting or bidirectional characters (which could reorder or hide the text beside them), no
// space at either end.

#include <string>
#include <string_view>

namespace snaptongue::boards {

inline constexpr int kMaxNameCharacters = 24;

// Empty when `name` may be shown; otherwise what is wrong with it, for the player.
std::string DisplayNameProblem(std::string_view name);

// The name a new player has until they choose one.
std::string DefaultDisplayName(std::string_view playerId);

}  // namespace snaptongue::boards
