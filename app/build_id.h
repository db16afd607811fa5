#pragma once
// The build a replay was made with: 16 hex digits hashed at build time from the sources the
// game's course depends on and the compiler (app/build_id.cmake). Any change to the engine,
// the game, the scenes or the program gives a new id; a replay from another id is refused.

#include <string_view>

namespace snaptongue::app {

std::string_view BuildId();

}  // namespace snaptongue::app
