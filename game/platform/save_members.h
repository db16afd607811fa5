#pragma once
// The 23 members of SaveData in declaration (and file) order, with their wire kinds, and a
// visitor that reaches a member by its index. The codec and the JSON form both walk this table.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "game/platform/save_data.h"

namespace snaptongue {

enum class SaveMemberKind { Single, Int32, Boolean, DateTime, BooleanArray, Int32Array };

struct SaveMember {
    std::string_view name;
    SaveMemberKind kind;
    std::size_t arrayLength = 0;  // the fixed length of an array member; 0 for the others
};

inline constexpr int kSaveMemberCount = 23;

inline constexpr std::array<SaveMember, kSaveMemberCount> kSaveMembers = {{
    {"highScore", SaveMemberKind::Single},
    {"highestHangryWave", SaveMemberKind::Int32},
    {"clickMethod", SaveMemberKind::Boolean},
    {"tutorialComplete_Campaign", SaveMemberKind::Boolean},
    {"tutorialComplete_Timer_Tap", SaveMemberKind::Boolean},
    {"tutorialComplete_Timer_Throw", SaveMemberKind::Boolean},
    {"showBiomeTransition", SaveMemberKind::BooleanArray, SaveData::kBiomeTransitionSlots},
    {"life_count_regular", SaveMemberKind::Int32},
    {"lifeResetTimeStamp", SaveMemberKind::DateTime},
    {"last_page", SaveMemberKind::Int32},
    {"current_level", SaveMemberKind::Int32},
    {"stars_per_level", SaveMemberKind::Int32Array, SaveData::kLevelSlots},
    {"points_per_level", SaveMemberKind::Int32Array, SaveData::kLevelSlots},
    {"trophyWon", SaveMemberKind::BooleanArray, SaveData::kTrophySlots},
    {"starBank", SaveMemberKind::Int32},
    {"powerUp_Hangry", SaveMemberKind::Int32},
    {"powerUp_Freeze", SaveMemberKind::Int32},
    {"powerUp_Swollen", SaveMemberKind::Int32},
    {"stars_hangry_lifetime", SaveMemberKind::Int32},
    {"bugKills", SaveMemberKind::Int32},
    {"bug_Tutorial", SaveMemberKind::BooleanArray, SaveData::kBugTutorialSlots},
    {"biome", SaveMemberKind::Int32},
    {"achievementWon", SaveMemberKind::BooleanArray, SaveData::kAchievementSlots},
}};

inline constexpr bool IsArrayKind(SaveMemberKind kind) {
    return kind == SaveMemberKind::BooleanArray || kind == SaveMemberKind::Int32Array;
}

// Calls f with member `index` of `d`: a reference for a scalar (float, int32_t, bool, DateTime),
// a std::span for an array. Works for const and non-const SaveData.
template <class Data, class F>
decltype(auto) VisitSaveMember(Data& d, int index, F&& f) {
    switch (index) {
        case 0:
            return f(d.highScore);
        case 1:
            return f(d.highestHangryWave);
        case 2:
            return f(d.clickMethod);
        case 3:
            return f(d.tutorialComplete_Campaign);
        case 4:
            return f(d.tutorialComplete_Timer_Tap);
        case 5:
            return f(d.tutorialComplete_Timer_Throw);
        case 6:
            return f(std::span(d.showBiomeTransition.data(), d.showBiomeTransition.size()));
        case 7:
            return f(d.life_count_regular);
        case 8:
            return f(d.lifeResetTimeStamp);
        case 9:
            return f(d.last_page);
        case 10:
            return f(d.current_level);
        case 11:
            return f(std::span(d.stars_per_level.data(), d.stars_per_level.size()));
        case 12:
            return f(std::span(d.points_per_level.data(), d.points_per_level.size()));
        case 13:
            return f(std::span(d.trophyWon.data(), d.trophyWon.size()));
        case 14:
            return f(d.starBank);
        case 15:
            return f(d.powerUp_Hangry);
        case 16:
            return f(d.powerUp_Freeze);
        case 17:
            return f(d.powerUp_Swollen);
        case 18:
            return f(d.stars_hangry_lifetime);
        case 19:
            return f(d.bugKills);
        case 20:
            return f(std::span(d.bug_Tutorial.data(), d.bug_Tutorial.size()));
        case 21:
            return f(d.biome);
        default:
            return f(std::span(d.achievementWon.data(), d.achievementWon.size()));
    }
}

}  // namespace snaptongue
