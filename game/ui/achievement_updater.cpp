/*
 * Compares saved progress with tables of levels and thresholds, pays out what is newly earned and
 * announces it. The two CheckForNewAchievements methods are the ways in: each resets the icon and
 * runs its checkers, which end in Award. Award saves the win, then starts a delayed routine that
 * opens the canvas; StartAnimation later flies the icon off and closes it. The routines and resets
 * share animationTimer and originalAnchor, so Start must have recorded the anchor before any check
 * runs.
 */
#include "game/ui/achievement_updater.h"

#include <array>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/audio/audio_sound_fx.h"
#include "game/progress/access_save_data.h"
#include "game/ui/canvas_slider.h"
#include "game/ui/icon_fly_off.h"
#include "game/ui/lifetime_readouts.h"

namespace snaptongue {

namespace {

using Reward = AchievementUpdater::Reward;

struct Achievement {
    // Points at a string literal, so it stays valid for the whole run.
    std::string_view name;
    Reward reward;
};

constexpr Reward kHangry = Reward::Hangry;
constexpr Reward kSwollen = Reward::Swollen;
constexpr Reward kFreeze = Reward::Freeze;
constexpr Reward kGold = Reward::Gold;

// Achievement N is entry N - 1.
constexpr std::array<Achievement, AchievementUpdater::kAchievementCount> kAchievements = {{
    {"Having a Fly Time", kHangry}, {"So Hungry you're angry", kHangry},
    {"Swollen Tongue", kSwollen},   {"Ice Ice Baby", kFreeze},
    {"I have the power!", kGold},   {"Crowd Funding", kHangry},
    {"Big and Tall", kFreeze},      {"Unstoppable Force", kGold},
    {"Dragon Slayer", kHangry},     {"Big Mouth", kFreeze},
    {"Royal Flush", kSwollen},      {"Numbskull", kHangry},
    {"Chubby Unicorn", kSwollen},   {"Big frog in a little pond", kHangry},
    {"a good altitude", kSwollen},  {"frost bite", kFreeze},
    {"desert dessert", kHangry},    {"Run this town", kGold},
    {"Time Flies", kHangry},        {"Time Trials", kSwollen},
    {"Just in Time", kFreeze},      {"Time Bandit", kGold},
}};

// The levels whose win is an achievement of its own.
struct LevelAward {
    // A level number in kLevelAwards, but a count to be passed in the kill and timer tables.
    int level;
    int achievement;
};
constexpr LevelAward kLevelAwards[] = {{1, 1},   {6, 2},  {10, 9},  {13, 3},  {25, 4},
                                       {30, 10}, {38, 5}, {50, 11}, {70, 12}, {90, 13}};

// Lifetime kills above each threshold; one award per check, lowest first.
constexpr LevelAward kKillAwards[] = {{1000, 6}, {5000, 7}, {10000, 8}};
// Best timer-mode results above each threshold; all that apply in one check.
constexpr LevelAward kTimerAwards[] = {{50, 19}, {100, 20}, {150, 21}, {200, 22}};

// Achievements 14 to 18 stand for levels 1-20, 21-40 and so on up to 81-100. These numbers must
// not overlap those in the tables above, or HowToEarn would describe the wrong one.
constexpr int kLevelsPerRange = 20;
constexpr int kFirstRangeAchievement = 14;
constexpr int kRangeCount = 5;

}  // namespace

// The range is tested before indexing, so 0 or a number past the end gives an empty name.
std::string_view AchievementUpdater::AchievementName(int number) {
    return number >= 1 && number <= kAchievementCount ? kAchievements[number - 1].name
                                                      : std::string_view();
}

// A number out of range gives Hangry, which a caller cannot tell from a real Hangry reward.
AchievementUpdater::Reward AchievementUpdater::RewardOf(int number) {
    return number >= 1 && number <= kAchievementCount ? kAchievements[number - 1].reward
                                                      : Reward::Hangry;
}

// Searches the same tables the checks use, so the text follows a changed threshold. Achievement 6
// has 1000 in its table and asks for 1001 bugs.
std::string AchievementUpdater::HowToEarn(int number) {
    // Thresholds are passed, not reached: one more than the table's number.
    auto count = [](int above) { return GroupedNumber(above + 1, DigitGrouping{}); };
    for (const LevelAward& award : kLevelAwards)
        if (award.achievement == number) return "Win level " + std::to_string(award.level);
    for (const LevelAward& award : kKillAwards)
        if (award.achievement == number) return "Eat " + count(award.level) + " bugs in all";
    for (const LevelAward& award : kTimerAwards)
        if (award.achievement == number)
            return "Eat " + count(award.level) + " bugs in a Hangry Mode game";
    // Achievement 15 gives range 1, so "Levels 21 to 40".
    const int range = number - kFirstRangeAchievement;
    if (range < 0 || range >= kRangeCount) return {};
    return "Levels " + std::to_string(range * kLevelsPerRange + 1) + " to " +
           std::to_string((range + 1) * kLevelsPerRange) + " all at 3 stars";
}

void AchievementUpdater::Start() {
    // Taken before any fly-off moves the icon; later resets return it to this place.
    originalAnchor = IconAnchor(iconWon.get());
}

void AchievementUpdater::ResetIcon() {
    animationTimer = 1;
    ResetFlyOffIcon(iconWon.get(), originalAnchor);
}

// The campaign check relies on the current level still being the one just played.
void AchievementUpdater::CheckForNewAchievements_Campaign() {
    ResetIcon();
    AchievementCriteriaChecker_Campaign();
    AchievementCriteriaChecker_Generic();
}

// The generic check runs first, so when a timer award falls in the same check, its name and icon
// are the ones left showing.
void AchievementUpdater::CheckForNewAchievements_Hangry() {
    ResetIcon();
    AchievementCriteriaChecker_Generic();
    AchievementCriteriaChecker_Hangry();
}

void AchievementUpdater::AchievementCriteriaChecker_Campaign() {
    const int level = accessSaveData->GetCurrentLevel();
    // Fewer than one star means the level is not won, and neither its own award nor its range can
    // be due.
    if (accessSaveData->GetStars(level) < 1) return;
    for (const LevelAward& award : kLevelAwards)
        if (award.level == level) AwardIfNotWon(award.achievement);
    // Levels past 100 belong to no range.
    if (level > kLevelsPerRange * kRangeCount) return;
    // Levels of 0 or below belong to the first range, as level numbers up to 20 do.
    const int range = level <= kLevelsPerRange ? 0 : (level - 1) / kLevelsPerRange;
    // Level 20 is in range 0 and gives 14; level 21 has (21 - 1) / 20 = 1 and gives 15; level 100
    // gives 18.
    const int achievement = kFirstRangeAchievement + range;
    // Asked before the loop, which spares twenty star lookups once the range is won and keeps it
    // from being paid again.
    if (accessSaveData->GetAchievementWon(achievement)) return;
    for (int l = range * kLevelsPerRange + 1; l <= (range + 1) * kLevelsPerRange; ++l)
        if (accessSaveData->GetStars(l) != 3) return;
    Award(achievement);
}

// With 12000 kills and none of these won, the first check awards 6, the next 7 and the one after
// 8. Exactly 1000 kills is not yet enough.
void AchievementUpdater::AchievementCriteriaChecker_Generic() {
    const int kills = accessSaveData->GetBugKills();
    for (const LevelAward& award : kKillAwards) {
        if (kills > award.level && !accessSaveData->GetAchievementWon(award.achievement)) {
            Award(award.achievement);
            return;
        }
    }
}

// Uses the best result on record, not just the last game's. A best of 160 with none won awards 19,
// 20 and 21 together.
void AchievementUpdater::AchievementCriteriaChecker_Hangry() {
    const int best = accessSaveData->GetHighestHangryWave();
    for (const LevelAward& award : kTimerAwards)
        if (best > award.level) AwardIfNotWon(award.achievement);
}

// Award itself does not ask whether the achievement is won, so this test is what keeps a replayed
// level from paying twice.
void AchievementUpdater::AwardIfNotWon(int number) {
    if (!accessSaveData->GetAchievementWon(number)) Award(number);
}

const engine::Sprite& AchievementUpdater::IconOf(Reward reward) const {
    switch (reward) {
        case Reward::Hangry:
            return hangrySprite;
        case Reward::Swollen:
            return swollenSprite;
        case Reward::Freeze:
            return freezeSprite;
        case Reward::Gold:
            // Gold leaves the switch for the return below. Having no default lets a compiler warn
            // when a new Reward is not handled.
            break;
    }
    return goldSprite;
}

// The number must be from 1 to kAchievementCount and not yet won; neither is checked here.
void AchievementUpdater::Award(int number) {
    const Achievement& a = kAchievements[number - 1];
    const Reward reward = a.reward;
    log().Info("Achievement " + std::to_string(number) + " won!!!");
    AccessSaveData& save = *accessSaveData;
    // Won and paid in one write: a crash between them would keep the achievement and lose its
    // power-ups for good.
    save.ChangeTogether([&] {
        save.SetAchievementWon(number);
        if (achievementName) achievementName->text = std::string(a.name);
        if (iconWon) iconWon->sprite = IconOf(reward);
        // Gold passes all three tests and pays one power-up of each kind; the other rewards pass
        // one test and pay one.
        if (reward == Reward::Hangry || reward == Reward::Gold) save.AddPowerUp_Hangry(1);
        if (reward == Reward::Swollen || reward == Reward::Gold) save.AddPowerUp_Swollen(1);
        if (reward == Reward::Freeze || reward == Reward::Gold) save.AddPowerUp_Freeze(1);
    });
    // Started after the save, so the win does not hang on the announcement being seen through.
    StartRoutine(ActivateCanvasAfter1());
}

// The button is enabled at once; the canvas and the sound wait for kAnnounceDelay.
engine::Routine AchievementUpdater::ActivateCanvasAfter1() {
    if (startAnimationGoButton) startAnimationGoButton->enabled = true;
    co_await engine::WaitSeconds{kAnnounceDelay};
    if (canvasSlider) canvasSlider->ActivateCanvas();
    if (audioSoundFX) audioSoundFX->PlayAchFX();
}

void AchievementUpdater::StartAnimation() {
    // Disabled first, so that another press of it cannot start a second routine on the same timer.
    if (startAnimationGoButton) startAnimationGoButton->enabled = false;
    // The routine runs only while the timer is above zero, so it has to be refilled before the
    // start.
    animationTimer = 1;
    StartRoutine(AchievementAnimation());
}

engine::Routine AchievementUpdater::AchievementAnimation() {
    // Measured once, so a change of screen size in mid-flight does not alter the path.
    const float d = FlyOffDistance(FlyOffPath::Left, engine().ScreenSize());
    while (animationTimer > 0) {
        StepFlyOff(animationTimer, DeltaTime(), FlyOffPath::Left, d, originalAnchor, iconWon.get(),
                   plus1.get());
        // Gives one step a frame; without it the whole flight would run within a single frame.
        co_await engine::NextFrame{};
    }
    // Reached only when the timer has run out, so the canvas stays until the icon has flown.
    if (canvasSlider) canvasSlider->ExitCanvas();
}

}  // namespace snaptongue
