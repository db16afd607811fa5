/*
 * Holds the content of the known levels in a table built at compile time, and hands it out by
 * level number. Ordinary and Boss entries pass through CampaignProper, which picks the families
 * from the boss counts, while Extra takes its families as listed. FindCampaignLevel searches the
 * sorted table; CampaignLevelContent copies what it finds, or builds an entry from the level
 * number. Nothing here changes at run time, so the lookups need no set-up or order of calls.
 */
#include "game/play/campaign_levels.h"

#include <initializer_list>

#include "game/save/saturating.h"

namespace snaptongue {
namespace {

using Mode = BackgroundController::EDayNightMode;
using Normal = std::array<int, 3>;
using PowerUp = std::array<int, 4>;
using Moths = std::array<int, 3>;
using Strong = std::array<int, 4>;
using Bosses = std::array<int, 5>;

// All-zero counts, named so that the table rows stay readable. Normal and Moths are the same array
// type, and so are PowerUp and Strong, so the compiler does not notice two such arguments swapped
// in a row; only their position tells them apart.
constexpr Normal kNoNormal{};
constexpr PowerUp kNoPowerUp{};
constexpr Moths kNoMoths{};
constexpr Strong kNoStrong{};

// The campaign proper starts all four ordinary families, in the order power-up, normal,
// strong, moths; a boss level calls its bosses between strong and moths.
constexpr CampaignLevel CampaignProper(int level, Normal normal, PowerUp powerUp, Moths moths,
                                       Strong strong, Bosses bosses, int bonus, int margin3,
                                       int margin2) {
    // Background and lighting bug are not set here, so campaign entries keep the defaults of
    // CampaignLevel for both.
    CampaignLevel entry;
    entry.level = level;
    entry.normal = normal;
    entry.powerUp = powerUp;
    entry.moths = moths;
    entry.strong = strong;
    entry.bosses = bosses;
    entry.bonusTongueAttempts = bonus;
    entry.lessThanTotal_3star = margin3;
    entry.lessThanTotal_2star = margin2;
    // The counts decide, not the builder used: level 10 with bosses {1, 0, 0, 0, 0} gets five
    // families, while the zeros passed by Ordinary give four.
    if (std::ranges::any_of(bosses, [](int count) { return count > 0; })) {
        // Families are listed even when their counts are all zero. Level 10 has nothing but a
        // boss, yet still names the other four families.
        entry.families = {SpawnFamily::PowerUp, SpawnFamily::Normal, SpawnFamily::Strong,
                          SpawnFamily::Bosses, SpawnFamily::Moths};
        // Must match the number of families listed above, since it tells how many slots of the
        // array are in use.
        entry.familyCount = 5;
    } else {
        entry.families = {SpawnFamily::PowerUp, SpawnFamily::Normal, SpawnFamily::Strong,
                          SpawnFamily::Moths};
        // The slots after the fourth are value-initialised and name no family of this level, so a
        // reader has to stop at this count.
        entry.familyCount = 4;
    }
    return entry;
}

// The empty braces stand for five zero boss counts, which sends CampaignProper down its
// four-family branch. Level 6, for example, becomes normal {15, 0, 0}, power-up {1, 0, 0, 0},
// bonus -1 and margins 3 and 1.
constexpr CampaignLevel Ordinary(int level, Normal normal, PowerUp powerUp, Moths moths,
                                 Strong strong, int bonus, int margin3, int margin2) {
    return CampaignProper(level, normal, powerUp, moths, strong, {}, bonus, margin3, margin2);
}

// Takes the boss counts as a required argument. They can go with ordinary bugs: level 40 has
// strong {0, 1, 0, 0} beside bosses {0, 0, 0, 2, 0}.
constexpr CampaignLevel Boss(int level, Normal normal, PowerUp powerUp, Moths moths, Strong strong,
                             Bosses bosses, int bonus, int margin3, int margin2) {
    return CampaignProper(level, normal, powerUp, moths, strong, bosses, bonus, margin3, margin2);
}

// A family an extra level starts, with its counts in the family's parameter order.
struct Started {
    SpawnFamily family;
    // Wide enough for the bosses, the family with the most counts. Shorter lists are filled up
    // with zeros, so {1, 0, 0} is held as {1, 0, 0, 0, 0}.
    std::array<int, 5> counts;
};

// Cuts the common five-wide counts down to a family's own width: First<3> turns {0, 1, 0, 0, 0}
// into {0, 1, 0}. Counts from position N on are dropped without a message, so a row must not give
// a family more counts than it has. N may be at most 5, or the copy would read past the source.
template <size_t N>
constexpr std::array<int, N> First(const std::array<int, 5>& counts) {
    std::array<int, N> head{};
    std::copy_n(counts.begin(), N, head.begin());
    return head;
}

// An extra level: a background of its own, and only the families listed, in their order.
constexpr CampaignLevel Extra(int level, LevelBackground background,
                              std::initializer_list<Started> started, int bonus = 0,
                              bool lightingBug = false) {
    CampaignLevel entry;
    entry.level = level;
    // The order of the list is kept, as it becomes the order of the families. Level 206 gives
    // power-up {0, 1, 0, 0} and then normal {1, 0, 0}, so families starts with PowerUp, Normal and
    // familyCount ends at 2. A family should be listed once: a second mention would overwrite the
    // first counts but still add another slot.
    for (const Started& family : started) {
        switch (family.family) {
            case SpawnFamily::Normal:
                entry.normal = First<3>(family.counts);
                break;
            case SpawnFamily::PowerUp:
                entry.powerUp = First<4>(family.counts);
                break;
            case SpawnFamily::Moths:
                entry.moths = First<3>(family.counts);
                break;
            case SpawnFamily::Strong:
                entry.strong = First<4>(family.counts);
                break;
            case SpawnFamily::Bosses:
                // Bosses use all five counts, so nothing has to be cut.
                entry.bosses = family.counts;
                break;
        }
        // Appends at the current count, which therefore has to start at 0. A list too long for the
        // array would stop the build, because the table is evaluated at compile time.
        entry.families[entry.familyCount++] = family.family;
    }
    entry.bonusTongueAttempts = bonus;
    // Extra levels share one pair of margins, the same 2 and 1 that levels 7 to 100 carry in their
    // rows.
    entry.lessThanTotal_3star = 2;
    entry.lessThanTotal_2star = 1;
    entry.background = background;
    // Off unless a row asks for it; level 205 is the one that does.
    entry.lightingBug = lightingBug;
    return entry;
}

// Sorted by level number: the campaign proper 0 to 100, then the extra levels 201 to 220.
constexpr CampaignLevel kLevels[] = {
    Ordinary(0, kNoNormal, kNoPowerUp, kNoMoths, kNoStrong, 0, 0, 0),
    Ordinary(1, {2, 0, 0}, kNoPowerUp, kNoMoths, kNoStrong, 5, 5, 3),
    Ordinary(2, {5, 0, 0}, kNoPowerUp, kNoMoths, kNoStrong, 5, 5, 3),
    Ordinary(3, {10, 0, 0}, kNoPowerUp, kNoMoths, kNoStrong, 5, 5, 2),
    Ordinary(4, {5, 0, 0}, kNoPowerUp, kNoMoths, kNoStrong, 5, 4, 2),
    Ordinary(5, {15, 0, 0}, kNoPowerUp, kNoMoths, kNoStrong, 2, 5, 2),
    Ordinary(6, {15, 0, 0}, {1, 0, 0, 0}, kNoMoths, kNoStrong, -1, 3, 1),
    Ordinary(7, {20, 0, 0}, kNoPowerUp, kNoMoths, kNoStrong, -4, 2, 1),
    Ordinary(8, {0, 0, 10}, kNoPowerUp, kNoMoths, kNoStrong, 0, 2, 1),
    Ordinary(9, {3, 0, 12}, {1, 0, 0, 0}, kNoMoths, kNoStrong, 0, 2, 1),
    Boss(10, kNoNormal, kNoPowerUp, kNoMoths, kNoStrong, {1, 0, 0, 0, 0}, 2, 2, 1),
    Ordinary(11, {4, 0, 2}, kNoPowerUp, kNoMoths, {1, 0, 0, 0}, 0, 2, 1),
    Ordinary(12, {3, 0, 3}, kNoPowerUp, kNoMoths, {6, 0, 0, 0}, 0, 2, 1),
    Ordinary(13, {3, 0, 3}, {0, 1, 0, 0}, kNoMoths, {3, 0, 0, 0}, 0, 2, 1),
    Ordinary(14, {0, 0, 10}, {1, 1, 0, 0}, kNoMoths, {2, 0, 0, 0}, 0, 2, 1),
    Ordinary(15, {10, 0, 10}, kNoPowerUp, kNoMoths, kNoStrong, -5, 2, 1),
    Ordinary(16, {2, 0, 0}, kNoPowerUp, kNoMoths, {5, 0, 0, 0}, 0, 2, 1),
    Ordinary(17, {9, 0, 3}, {1, 0, 0, 0}, kNoMoths, {0, 1, 0, 0}, -3, 2, 1),
    Ordinary(18, {0, 0, 10}, {0, 1, 0, 0}, kNoMoths, kNoStrong, 0, 2, 1),
    Ordinary(19, {0, 0, 14}, kNoPowerUp, kNoMoths, {1, 2, 0, 0}, 0, 2, 1),
    Boss(20, kNoNormal, {0, 1, 0, 0}, kNoMoths, kNoStrong, {2, 0, 0, 0, 0}, 2, 2, 1),
    Ordinary(21, {0, 20, 0}, kNoPowerUp, kNoMoths, kNoStrong, -2, 2, 1),
    Ordinary(22, {2, 8, 0}, kNoPowerUp, kNoMoths, {4, 2, 0, 0}, 0, 2, 1),
    Ordinary(23, {0, 10, 10}, {0, 1, 0, 0}, kNoMoths, kNoStrong, -3, 2, 1),
    Ordinary(24, {0, 20, 0}, {2, 0, 0, 0}, kNoMoths, kNoStrong, -6, 2, 1),
    Ordinary(25, {3, 0, 0}, {0, 0, 1, 0}, kNoMoths, {15, 2, 0, 0}, 0, 2, 1),
    Ordinary(26, {10, 0, 0}, kNoPowerUp, kNoMoths, {10, 2, 0, 0}, -2, 2, 1),
    Ordinary(27, {0, 10, 0}, kNoPowerUp, kNoMoths, {10, 3, 0, 0}, 0, 2, 1),
    Ordinary(28, {15, 5, 0}, {1, 0, 1, 0}, kNoMoths, kNoStrong, -7, 2, 1),
    Ordinary(29, {0, 0, 18}, {0, 1, 0, 0}, kNoMoths, {2, 2, 0, 0}, -1, 2, 1),
    Boss(30, kNoNormal, {0, 1, 0, 0}, kNoMoths, kNoStrong, {0, 0, 0, 1, 0}, 2, 2, 1),
    Ordinary(31, kNoNormal, kNoPowerUp, kNoMoths, {0, 0, 4, 0}, 1, 2, 1),
    Ordinary(32, {0, 10, 0}, kNoPowerUp, kNoMoths, {0, 0, 5, 0}, 0, 2, 1),
    Ordinary(33, {2, 2, 0}, kNoPowerUp, kNoMoths, {2, 0, 6, 0}, 0, 2, 1),
    Ordinary(34, {0, 5, 0}, kNoPowerUp, kNoMoths, {0, 2, 5, 0}, 1, 2, 1),
    Ordinary(35, {2, 3, 0}, {0, 0, 1, 0}, kNoMoths, {3, 4, 3, 0}, 0, 2, 1),
    Ordinary(36, {8, 0, 3}, kNoPowerUp, kNoMoths, {1, 4, 0, 0}, 0, 2, 1),
    Ordinary(37, {10, 0, 3}, {1, 1, 1, 0}, kNoMoths, {1, 0, 2, 0}, -3, 2, 1),
    Ordinary(38, {2, 5, 3}, {0, 0, 0, 1}, kNoMoths, {3, 0, 1, 0}, -4, 2, 1),
    Ordinary(39, kNoNormal, kNoPowerUp, kNoMoths, {5, 2, 6, 0}, 2, 2, 1),
    Boss(40, kNoNormal, kNoPowerUp, kNoMoths, {0, 1, 0, 0}, {0, 0, 0, 2, 0}, 2, 2, 1),
    Ordinary(41, {2, 0, 3}, kNoPowerUp, kNoMoths, {2, 0, 4, 1}, -2, 2, 1),
    Ordinary(42, {0, 6, 0}, kNoPowerUp, kNoMoths, {3, 1, 0, 1}, -1, 2, 1),
    Ordinary(43, {3, 3, 0}, kNoPowerUp, kNoMoths, {3, 0, 3, 2}, 0, 2, 1),
    Ordinary(44, {0, 0, 7}, kNoPowerUp, kNoMoths, {1, 0, 0, 4}, 0, 2, 1),
    Ordinary(45, {2, 1, 0}, kNoPowerUp, kNoMoths, {1, 2, 1, 2}, 0, 2, 1),
    Ordinary(46, {0, 4, 3}, {0, 1, 0, 0}, kNoMoths, {0, 0, 3, 0}, 0, 2, 1),
    Ordinary(47, {3, 0, 3}, kNoPowerUp, kNoMoths, {4, 2, 0, 1}, 0, 2, 1),
    Ordinary(48, kNoNormal, {1, 0, 0, 0}, kNoMoths, {3, 3, 3, 0}, 2, 2, 1),
    Ordinary(49, {2, 0, 4}, kNoPowerUp, kNoMoths, {0, 2, 0, 2}, 1, 2, 1),
    Boss(50, kNoNormal, kNoPowerUp, kNoMoths, kNoStrong, {0, 0, 0, 0, 1}, 2, 2, 1),
    Ordinary(51, {0, 0, 2}, {0, 0, 0, 1}, {0, 0, 1}, {0, 0, 4, 0}, -1, 2, 1),
    Ordinary(52, {3, 4, 0}, kNoPowerUp, {0, 0, 2}, {1, 0, 0, 1}, -1, 2, 1),
    Ordinary(53, {0, 3, 0}, kNoPowerUp, kNoMoths, {2, 0, 1, 0}, 0, 2, 1),
    Ordinary(54, {0, 0, 6}, kNoPowerUp, {0, 0, 1}, {0, 2, 3, 4}, -2, 2, 1),
    Ordinary(55, {2, 0, 3}, {1, 0, 0, 0}, {0, 0, 3}, {0, 3, 0, 0}, 0, 2, 1),
    Ordinary(56, {0, 8, 0}, {0, 0, 1, 0}, kNoMoths, kNoStrong, 0, 2, 1),
    Ordinary(57, {4, 0, 0}, kNoPowerUp, {0, 0, 2}, {2, 0, 1, 3}, -1, 2, 1),
    Ordinary(58, {5, 0, 2}, kNoPowerUp, kNoMoths, {0, 0, 2, 2}, 0, 2, 1),
    Ordinary(59, kNoNormal, kNoPowerUp, {0, 0, 6}, {0, 2, 0, 0}, 1, 2, 1),
    Boss(60, kNoNormal, {0, 2, 0, 0}, kNoMoths, kNoStrong, {0, 0, 0, 0, 1}, 2, 2, 1),
    Ordinary(61, {0, 0, 4}, kNoPowerUp, {0, 1, 0}, {0, 1, 2, 0}, 0, 2, 1),
    Ordinary(62, {1, 1, 0}, kNoPowerUp, {0, 2, 2}, {2, 0, 0, 0}, 0, 2, 1),
    Ordinary(63, kNoNormal, {0, 1, 0, 0}, {0, 4, 0}, {0, 1, 0, 1}, 1, 2, 1),
    Ordinary(64, {0, 3, 6}, {0, 0, 0, 1}, {0, 1, 4}, {0, 0, 2, 0}, -6, 2, 1),
    Ordinary(65, {2, 0, 0}, {1, 0, 0, 0}, kNoMoths, {0, 0, 0, 2}, 0, 2, 1),
    Ordinary(66, kNoNormal, kNoPowerUp, kNoMoths, {3, 3, 0, 2}, 1, 2, 1),
    Ordinary(67, {0, 5, 0}, kNoPowerUp, {0, 3, 1}, {0, 0, 4, 0}, 0, 2, 1),
    Ordinary(68, {3, 0, 0}, kNoPowerUp, kNoMoths, {0, 0, 0, 2}, 1, 2, 1),
    Ordinary(69, {0, 4, 0}, {0, 0, 1, 0}, {0, 2, 0}, {5, 0, 0, 0}, 0, 2, 1),
    Boss(70, kNoNormal, {0, 1, 0, 0}, kNoMoths, kNoStrong, {0, 0, 1, 0, 0}, 2, 2, 1),
    Ordinary(71, {0, 0, 1}, {0, 1, 0, 0}, {0, 3, 0}, {0, 0, 2, 0}, 2, 2, 1),
    Ordinary(72, {0, 7, 0}, kNoPowerUp, {0, 0, 2}, {2, 0, 0, 1}, -2, 2, 1),
    Ordinary(73, {5, 0, 0}, kNoPowerUp, {0, 1, 0}, {0, 2, 0, 0}, 1, 2, 1),
    Ordinary(74, {0, 0, 5}, {1, 0, 0, 0}, {0, 1, 0}, {0, 0, 3, 0}, 0, 2, 1),
    Ordinary(75, {0, 3, 0}, kNoPowerUp, {0, 0, 5}, {4, 0, 1, 0}, 0, 2, 1),
    Ordinary(76, {4, 0, 2}, {0, 0, 0, 1}, {0, 2, 0}, {0, 0, 0, 3}, -5, 2, 1),
    Ordinary(77, kNoNormal, {0, 0, 1, 0}, {0, 0, 10}, kNoStrong, -2, 2, 1),
    Ordinary(78, {0, 5, 0}, kNoPowerUp, {0, 3, 0}, {3, 4, 0, 0}, 0, 2, 1),
    Ordinary(79, {2, 2, 5}, kNoPowerUp, {0, 0, 1}, {0, 0, 2, 0}, 1, 2, 1),
    Boss(80, kNoNormal, kNoPowerUp, kNoMoths, kNoStrong, {0, 0, 2, 0, 0}, 2, 2, 1),
    Ordinary(81, {1, 3, 4}, kNoPowerUp, {1, 1, 0}, {0, 0, 2, 0}, 0, 2, 1),
    Ordinary(82, {0, 2, 0}, kNoPowerUp, {4, 0, 1}, {3, 0, 0, 0}, 0, 2, 1),
    Ordinary(83, {3, 0, 3}, kNoPowerUp, {3, 2, 0}, {0, 3, 0, 2}, -3, 2, 1),
    Ordinary(84, {0, 2, 0}, {1, 0, 0, 0}, {2, 0, 0}, {3, 0, 2, 0}, 0, 2, 1),
    Ordinary(85, kNoNormal, {0, 1, 0, 0}, {1, 0, 2}, {2, 0, 0, 0}, 0, 2, 1),
    Ordinary(86, {4, 0, 2}, {0, 0, 1, 0}, {0, 4, 0}, {0, 1, 0, 0}, -2, 2, 1),
    Ordinary(87, {1, 4, 0}, kNoPowerUp, {2, 0, 0}, {2, 0, 0, 3}, -1, 2, 1),
    Ordinary(88, {2, 3, 0}, kNoPowerUp, {0, 2, 0}, {0, 0, 3, 0}, -1, 2, 1),
    Ordinary(89, {0, 0, 3}, kNoPowerUp, {0, 1, 0}, {1, 0, 0, 0}, 1, 2, 1),
    Boss(90, kNoNormal, {0, 1, 0, 0}, kNoMoths, kNoStrong, {0, 1, 0, 0, 0}, 2, 2, 1),
    Ordinary(91, {3, 2, 0}, {1, 0, 0, 0}, kNoMoths, {0, 0, 0, 4}, -2, 2, 1),
    Ordinary(92, kNoNormal, kNoPowerUp, {0, 2, 0}, {3, 0, 5, 0}, 0, 2, 1),
    Ordinary(93, {0, 3, 0}, {0, 0, 0, 1}, {20, 0, 0}, {3, 0, 0, 0}, -14, 2, 1),
    Ordinary(94, {4, 0, 3}, {0, 1, 0, 0}, {0, 3, 0}, {0, 3, 0, 1}, 0, 2, 1),
    Ordinary(95, {4, 0, 3}, kNoPowerUp, {0, 5, 0}, {0, 3, 0, 1}, 0, 2, 1),
    Ordinary(96, {0, 4, 2}, kNoPowerUp, {0, 2, 0}, {2, 0, 1, 1}, 0, 2, 1),
    Ordinary(97, kNoNormal, kNoPowerUp, {3, 0, 0}, {0, 3, 0, 0}, 1, 2, 1),
    Ordinary(98, {3, 0, 4}, {0, 0, 1, 0}, {1, 0, 0}, kNoStrong, -2, 2, 1),
    Ordinary(99, {0, 5, 0}, {1, 0, 0, 0}, {1, 1, 0}, {4, 1, 3, 1}, -2, 2, 1),
    Boss(100, kNoNormal, kNoPowerUp, kNoMoths, {0, 1, 0, 0}, {0, 2, 0, 0, 0}, 0, 2, 1),
    Extra(201, {1, Mode::day}, {{SpawnFamily::Normal, {1, 0, 0}}}),
    Extra(202, {1, Mode::night}, {{SpawnFamily::PowerUp, {1, 0, 0, 0}}}),
    Extra(203, {2, Mode::night}, {{SpawnFamily::Normal, {0, 0, 1}}}),
    Extra(204, {2, Mode::day}, {{SpawnFamily::PowerUp, {0, 0, 0, 1}}}),
    Extra(205, {3, Mode::night}, {{SpawnFamily::Normal, {0, 0, 1}}}, 2, true),
    Extra(206, {3, Mode::day},
          {{SpawnFamily::PowerUp, {0, 1, 0, 0}}, {SpawnFamily::Normal, {1, 0, 0}}}),
    Extra(207, {4, Mode::day},
          {{SpawnFamily::Normal, {1, 0, 0}}, {SpawnFamily::Strong, {0, 4, 0, 0}}}),
    Extra(208, {4, Mode::night}, {{SpawnFamily::Strong, {0, 0, 0, 3}}}),
    Extra(209, {5, Mode::day}, {{SpawnFamily::PowerUp, {0, 0, 1, 0}}}),
    Extra(210, {5, Mode::night}, {{SpawnFamily::Normal, {0, 3, 0}}}),
    Extra(211, {1, Mode::day}, {{SpawnFamily::Bosses, {1, 0, 0, 0, 0}}}),
    Extra(212, {1, Mode::day}, {{SpawnFamily::Strong, {0, 0, 1, 0}}}),
    Extra(213, {2, Mode::night}, {{SpawnFamily::Moths, {1, 0, 0}}}),
    Extra(214, {3, Mode::night}, {{SpawnFamily::Moths, {0, 1, 0}}}),
    Extra(215, {4, Mode::night}, {{SpawnFamily::Moths, {0, 0, 1}}}),
    Extra(216, {5, Mode::night}, {{SpawnFamily::Bosses, {0, 1, 0, 0, 0}}}),
    Extra(217, {1, Mode::day}, {{SpawnFamily::Bosses, {0, 0, 1, 0, 0}}}),
    Extra(218, {2, Mode::day}, {{SpawnFamily::Bosses, {0, 0, 0, 1, 0}}}),
    Extra(219, {3, Mode::day}, {{SpawnFamily::Bosses, {0, 0, 0, 0, 1}}}),
    Extra(220, {1, Mode::day}, {{SpawnFamily::Strong, {2, 0, 0, 0}}}),
};

// The binary search in FindCampaignLevel needs this order, so a row put in the wrong place fails
// the build instead of hiding levels. Two rows with the same number would pass this check, and the
// search would then return the first.
static_assert(std::ranges::is_sorted(kLevels, {}, &CampaignLevel::level));

// Levels without an entry.
constexpr PowerUp kFallbackPowerUp{1, 0, 1, 1};  // one hangry, one freeze and one gold bug
// Equal to the number of bugs in kFallbackPowerUp (1 + 0 + 1 + 1), so that a fallback level's bugs
// add up to its level number. Change the two together.
constexpr int kFallbackMosquitoesLess = 3;
// The bonus and the margins are the same for each fallback level, however many bugs its number
// brings.
constexpr int kFallbackBonus = -140;
constexpr int kFallbackMargin3 = 20;
constexpr int kFallbackMargin2 = 10;

}  // namespace

// Returns a pointer into the static table, valid for the whole run and not to be freed, or null
// when the level has no entry.
const CampaignLevel* FindCampaignLevel(int level) {
    const auto* found = std::ranges::lower_bound(kLevels, level, {}, &CampaignLevel::level);
    // The search stops at the first level not below the one asked for, which may be a different
    // one: 150 lands on 201 and is refused by the comparison. Asking for 221 lands on the end,
    // which must be ruled out before the entry is read.
    return found != std::end(kLevels) && found->level == level ? found : nullptr;
}

// Gives content for any number, so a caller who must know whether the level has a row should ask
// FindCampaignLevel. The result is a copy, and changing it leaves the table alone.
CampaignLevel CampaignLevelContent(int level) {
    if (const CampaignLevel* entry = FindCampaignLevel(level)) return *entry;
    CampaignLevel fallback;
    fallback.level = level;
    // Level 150 gets 147 bugs of the third normal kind, and the three power-up bugs bring the
    // total to 150. The saturating add is there because a plain subtraction would overflow for a
    // level next to the lowest int.
    fallback.normal = {0, 0, SaturatingAdd(level, -kFallbackMosquitoesLess)};
    fallback.powerUp = kFallbackPowerUp;
    fallback.bonusTongueAttempts = kFallbackBonus;
    fallback.lessThanTotal_3star = kFallbackMargin3;
    fallback.lessThanTotal_2star = kFallbackMargin2;
    // Normal comes before PowerUp here, the reverse of the campaign proper. Moths, strong bugs and
    // bosses are not listed, and their counts stay at the defaults.
    fallback.families = {SpawnFamily::Normal, SpawnFamily::PowerUp};
    fallback.familyCount = 2;
    // Only the marker for a random biome is stored; no biome is drawn here, so the same level
    // number gives the same entry each time.
    fallback.background = LevelBackground{LevelBackground::kRandomBiome, Mode::day};
    return fallback;
}

}  // namespace snaptongue
