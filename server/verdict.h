#pragma once
// What a posted replay is worth. Some replays are refused before they play (another build, a
// scene that is not ranked, too long); the rest are judged by what their game came to when the
// server played it: the timer board ranks the kills as the game judged them, the "stars" board
// a won level's stars (the player's best per level, summed).

#include <cstdint>
#include <optional>
#include <string>

#include "app/replay/replay_file.h"
#include "server/board_store.h"
#include "server/played_game.h"

namespace snaptongue::boards {

inline constexpr const char* kTimerBoard = "timer";
inline constexpr const char* kStarsBoard = "stars";
// A daily challenge's game counts on "daily-YYYY-MM-DD", the board of its day.
inline constexpr const char* kDailyBoard = "daily";
inline constexpr const char* kVersionRefused = "this game's version is not accepted; update it";

// "timer", "stars", "daily-2027-01-03": the boards a client may ask for.
bool IsBoardName(const std::string& name);

struct Admission {
    std::string board;    // where the game will count, once proven
    std::string refusal;  // why it will not be played (then `board` is empty)
};
// `buildId` is the server's own: only a replay of the same rules can be proven.
Admission Admit(const app::Replay& replay, std::string_view buildId, int64_t frameLimit);

// `claimed`: the score the client says the game made, when it says one. `today`: the server's
// UTC day (20270103); a day's challenge is taken on that day and the next.
Verdict Judge(const std::string& board, const PlayedGame& game, std::optional<int64_t> claimed,
              int32_t today);

}  // namespace snaptongue::boards
