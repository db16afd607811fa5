#pragma once
// The daily challenge (the scene scene::kLevelHangryDaily): a timer-mode game on the day's seed, so that everyone meets the same bugs
// that UTC day, with a board of its own per day. It stands apart from the campaign's economy:
// it costs no life, saves no best and pays no achievement. The title's button keeps the day in
// the stored preferences before it loads the scene, so a replay of the game (which carries the
// preferences) plays that day's bugs whenever it is played again.

#include <chrono>
#include <cstdint>
#include <string>

namespace snaptongue {

inline constexpr const char* kDailyChallengeDayKey = "dailyChallengeDay";

// 20270103 for any time on 3 January 2027, UTC.
int32_t UtcDayNumber(std::chrono::system_clock::time_point time);
// Whether `day` is such a number of a real date.
bool IsDayNumber(int64_t day);
// "2027-01-03".
std::string DayText(int32_t day);
// The day before, as a number.
int32_t DayBefore(int32_t day);
// The random seed of that day's game.
inline uint64_t DailySeed(int32_t day) {
    return static_cast<uint64_t>(day);
}

}  // namespace snaptongue
