#pragma once
// The player's whole progress: one record, stored as "gamesave.sav".
// Member order is the order in the file; array lengths are part of the format.

#include <array>
#include <cstdint>

#include "game/save/date_time.h"

namespace snaptongue {

struct SaveData {
    static constexpr int kBiomeTransitionSlots = 10;
    static constexpr int kLevelSlots = 1000;
    static constexpr int kTrophySlots = 50;
    static constexpr int kBugTutorialSlots = 100;
    static constexpr int kAchievementSlots = 100;

    float highScore = 0;  // kept in the file, never used
    int32_t highestHangryWave = 0;
    bool clickMethod = false;  // true: throw with the arrow, false: tap
    bool tutorialComplete_Campaign = false;
    bool tutorialComplete_Timer_Tap = false;
    bool tutorialComplete_Timer_Throw = false;
    std::array<bool, kBiomeTransitionSlots> showBiomeTransition{};
    int32_t life_count_regular = 3;
    DateTime lifeResetTimeStamp{};  // the minimum date: zero ticks, kind unspecified
    int32_t last_page = 1;          // kept in the file, never used
    int32_t current_level = 1;
    std::array<int32_t, kLevelSlots> stars_per_level{};
    std::array<int32_t, kLevelSlots> points_per_level{};  // kept in the file, never used
    std::array<bool, kTrophySlots> trophyWon{};
    int32_t starBank = 0;
    int32_t powerUp_Hangry = 0;
    int32_t powerUp_Freeze = 0;
    int32_t powerUp_Swollen = 0;
    int32_t stars_hangry_lifetime = 0;
    int32_t bugKills = 0;
    std::array<bool, kBugTutorialSlots> bug_Tutorial{};
    int32_t biome = 1;
    std::array<bool, kAchievementSlots> achievementWon{};

    bool operator==(const SaveData&) const = default;
};

}  // namespace snaptongue
