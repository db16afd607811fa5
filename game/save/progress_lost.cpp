/*
 * Compares two save records and words the first shortfall it meets, or returns an empty string
 * when there is none. The checks run in a fixed order (stars, timer result, kills, achievements,
 * tutorials) and return at once, so a record that lacks several things is described by the
 * earliest. It reads both records and changes neither.
 */
#include "game/save/progress_lost.h"

namespace snaptongue {
namespace {

std::string Lower(const std::string& what, int has, int had, const std::string& referenceName) {
    return what + " " + std::to_string(has) + ", " + referenceName + " " + std::to_string(had);
}

}  // namespace

std::string ProgressLost(const SaveData& record, const SaveData& reference,
                         const std::string& referenceName) {
    // Levels are compared one by one, not by total: stars 3, 0 against 2, 1 add up alike, yet
    // level 1 is reported.
    for (int level = 0; level < SaveData::kLevelSlots; ++level) {
        const int has = record.stars_per_level[level];
        const int had = reference.stars_per_level[level];
        if (has < had) {
            return "level " + std::to_string(level) + " has " + std::to_string(has) + " stars, " +
                   referenceName + " " + std::to_string(had);
        }
    }
    if (record.highestHangryWave < reference.highestHangryWave) {
        return Lower("the best timer result is", record.highestHangryWave,
                     reference.highestHangryWave, referenceName);
    }
    if (record.bugKills < reference.bugKills) {
        return Lower("lifetime kills are", record.bugKills, reference.bugKills, referenceName);
    }
    for (int a = 0; a < SaveData::kAchievementSlots; ++a) {
        if (reference.achievementWon[a] && !record.achievementWon[a]) {
            return "achievement " + std::to_string(a) + " is not won, in " + referenceName +
                   " it is";
        }
    }
    // Each pair is {record, reference}; the loop's [has, had] depends on that order.
    const bool tutorials[][2] = {
        {record.tutorialComplete_Campaign, reference.tutorialComplete_Campaign},
        {record.tutorialComplete_Timer_Tap, reference.tutorialComplete_Timer_Tap},
        {record.tutorialComplete_Timer_Throw, reference.tutorialComplete_Timer_Throw},
    };
    for (const auto& [has, had] : tutorials) {
        if (had && !has) return "a tutorial is not finished, in " + referenceName + " it is";
    }
    return {};
}

}  // namespace snaptongue
