// Every level of the campaign table, every extra level and a sample of the fallback, each built
// in the campaign scene and run until play starts: the bugs of each kind that came in, the
// counters, the allowance and both star thresholds, the boss banner, the background and the
// lighting bugs, when play started, and how the first end check turned out.
#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/prefab.h"
#include "engine/physics/collider.h"
#include "engine/uikit/ui_text.h"
#include "game/bugs/bug.h"
#include "game/bugs/ordinary_bugs.h"
#include "game/play/bug_stats.h"
#include "game/play/game_manager_campaign.h"
#include "game/ui/background_controller.h"
#include "game/ui/popup_boss_fight.h"
#include "tests/campaign/campaign_fixture.h"
#include "tests/play/bug_copies.h"
#include "tests/play/play_test_scene.h"

namespace snaptongue::testing {
namespace {

using State = GameManager_Campaign::PlayState;

// One row of the table: the bugs to expect by family, then the values the level must show. An
// empty {} means zeros. The order of the columns is tied to kKinds and CountsInColumnOrder, so a
// new kind has to go into all three at the same place.
struct Expected {
    int level;
    std::array<int, 3> normal;   // regular, gnat, mosquito
    std::array<int, 4> powerUp;  // hangry, bee, freeze, gold
    std::array<int, 3> moths;    // clown, tarvel, imperial
    std::array<int, 4> strong;   // horsefly, stinkbug, deerfly, ladybug
    std::array<int, 5> bosses;   // dragonfly, death's-head moth, rhino beetle, cicada, queen bee
    // Throws the player may spend; zero or less loses the level at the first end check unless it
    // has no bugs to count. In the fallback rows it is the mosquitoes minus 136: level 139 gives
    // 136 − 136 = 0 and is lost, level 140 gives 1 and plays on.
    int allowance;
    // Can be negative, which puts 3 stars out of reach. The fallback rows have allowance − 20 here
    // and allowance − 10 for 2 stars; the extra levels, 201 to 220, have allowance − 2 and
    // allowance − 1.
    int most3;  // most throws for 3 stars
    int most2;
    const char* banner;      // empty: no boss banner
    // For levels 1 to 100 the number is 1 + (level − 1) / 20 in whole numbers, and the time of day
    // runs day, sunset, night, night, sunrise over each five levels: level 28 gives 1 + 27 / 20 =
    // 2 and is third in its five, so "2 night". The extra levels do not follow this.
    const char* background;  // "? day": a random biome by day
    // Held apart from the counts above and left out of the counters: level 4 expects 5 bugs
    // counted beside its one lighting bug. Up to level 100 the rows whose number ends in 4 or 9
    // have one; level 205 shows that this does not carry over to the extra levels.
    int lightingBugs;
};

// The level designers' table. Levels 101 and up without an entry, and those below 0, play
// level − 3 mosquitoes and a hangry, a freeze and a gold bug against a bonus of −140.
constexpr Expected kLevels[] = {
    {0, {}, {}, {}, {}, {}, 0, 0, 0, "", "1 sunrise", 0},
    {1, {2, 0, 0}, {}, {}, {}, {}, 7, 2, 4, "", "1 day", 0},
    {2, {5, 0, 0}, {}, {}, {}, {}, 10, 5, 7, "", "1 sunset", 0},
    {3, {10, 0, 0}, {}, {}, {}, {}, 15, 10, 13, "", "1 night", 0},
    {4, {5, 0, 0}, {}, {}, {}, {}, 10, 6, 8, "", "1 night", 1},
    {5, {15, 0, 0}, {}, {}, {}, {}, 17, 12, 15, "", "1 sunrise", 0},
    {6, {15, 0, 0}, {1, 0, 0, 0}, {}, {}, {}, 15, 12, 14, "", "1 day", 0},
    {7, {20, 0, 0}, {}, {}, {}, {}, 16, 14, 15, "", "1 sunset", 0},
    {8, {0, 0, 10}, {}, {}, {}, {}, 10, 8, 9, "", "1 night", 0},
    {9, {3, 0, 12}, {1, 0, 0, 0}, {}, {}, {}, 16, 14, 15, "", "1 night", 1},
    {10, {}, {}, {}, {}, {1, 0, 0, 0, 0}, 5, 3, 4, "Dragonfly", "1 sunrise", 0},
    {11, {4, 0, 2}, {}, {}, {1, 0, 0, 0}, {}, 7, 5, 6, "", "1 day", 0},
    {12, {3, 0, 3}, {}, {}, {6, 0, 0, 0}, {}, 12, 10, 11, "", "1 sunset", 0},
    {13, {3, 0, 3}, {0, 1, 0, 0}, {}, {3, 0, 0, 0}, {}, 9, 7, 8, "", "1 night", 0},
    {14, {0, 0, 10}, {1, 1, 0, 0}, {}, {2, 0, 0, 0}, {}, 13, 11, 12, "", "1 night", 1},
    {15, {10, 0, 10}, {}, {}, {}, {}, 15, 13, 14, "", "1 sunrise", 0},
    {16, {2, 0, 0}, {}, {}, {5, 0, 0, 0}, {}, 7, 5, 6, "", "1 day", 0},
    {17, {9, 0, 3}, {1, 0, 0, 0}, {}, {0, 1, 0, 0}, {}, 10, 8, 9, "", "1 sunset", 0},
    {18, {0, 0, 10}, {0, 1, 0, 0}, {}, {}, {}, 10, 8, 9, "", "1 night", 0},
    {19, {0, 0, 14}, {}, {}, {1, 2, 0, 0}, {}, 15, 13, 14, "", "1 night", 1},
    {20, {}, {0, 1, 0, 0}, {}, {}, {2, 0, 0, 0, 0}, 8, 6, 7, "Dragonfly", "1 sunrise", 0},
    {21, {0, 20, 0}, {}, {}, {}, {}, 18, 16, 17, "", "2 day", 0},
    {22, {2, 8, 0}, {}, {}, {4, 2, 0, 0}, {}, 14, 12, 13, "", "2 sunset", 0},
    {23, {0, 10, 10}, {0, 1, 0, 0}, {}, {}, {}, 17, 15, 16, "", "2 night", 0},
    {24, {0, 20, 0}, {2, 0, 0, 0}, {}, {}, {}, 16, 14, 15, "", "2 night", 1},
    {25, {3, 0, 0}, {0, 0, 1, 0}, {}, {15, 2, 0, 0}, {}, 20, 18, 19, "", "2 sunrise", 0},
    {26, {10, 0, 0}, {}, {}, {10, 2, 0, 0}, {}, 18, 16, 17, "", "2 day", 0},
    {27, {0, 10, 0}, {}, {}, {10, 3, 0, 0}, {}, 20, 18, 19, "", "2 sunset", 0},
    {28, {15, 5, 0}, {1, 0, 1, 0}, {}, {}, {}, 16, 14, 15, "", "2 night", 0},
    {29, {0, 0, 18}, {0, 1, 0, 0}, {}, {2, 2, 0, 0}, {}, 19, 17, 18, "", "2 night", 1},
    {30, {}, {0, 1, 0, 0}, {}, {}, {0, 0, 0, 1, 0}, 4, 2, 3, "Cicada", "2 sunrise", 0},
    {31, {}, {}, {}, {0, 0, 4, 0}, {}, 5, 3, 4, "", "2 day", 0},
    {32, {0, 10, 0}, {}, {}, {0, 0, 5, 0}, {}, 15, 13, 14, "", "2 sunset", 0},
    {33, {2, 2, 0}, {}, {}, {2, 0, 6, 0}, {}, 12, 10, 11, "", "2 night", 0},
    {34, {0, 5, 0}, {}, {}, {0, 2, 5, 0}, {}, 11, 9, 10, "", "2 night", 1},
    {35, {2, 3, 0}, {0, 0, 1, 0}, {}, {3, 4, 3, 0}, {}, 13, 11, 12, "", "2 sunrise", 0},
    {36, {8, 0, 3}, {}, {}, {1, 4, 0, 0}, {}, 12, 10, 11, "", "2 day", 0},
    {37, {10, 0, 3}, {1, 1, 1, 0}, {}, {1, 0, 2, 0}, {}, 16, 14, 15, "", "2 sunset", 0},
    {38, {2, 5, 3}, {0, 0, 0, 1}, {}, {3, 0, 1, 0}, {}, 11, 9, 10, "", "2 night", 0},
    {39, {}, {}, {}, {5, 2, 6, 0}, {}, 13, 11, 12, "", "2 night", 1},
    {40, {}, {}, {}, {0, 1, 0, 0}, {0, 0, 0, 2, 0}, 6, 4, 5, "Cicada", "2 sunrise", 0},
    {41, {2, 0, 3}, {}, {}, {2, 0, 4, 1}, {}, 11, 9, 10, "", "3 day", 0},
    {42, {0, 6, 0}, {}, {}, {3, 1, 0, 1}, {}, 10, 8, 9, "", "3 sunset", 0},
    {43, {3, 3, 0}, {}, {}, {3, 0, 3, 2}, {}, 16, 14, 15, "", "3 night", 0},
    {44, {0, 0, 7}, {}, {}, {1, 0, 0, 4}, {}, 16, 14, 15, "", "3 night", 1},
    {45, {2, 1, 0}, {}, {}, {1, 2, 1, 2}, {}, 9, 7, 8, "", "3 sunrise", 0},
    {46, {0, 4, 3}, {0, 1, 0, 0}, {}, {0, 0, 3, 0}, {}, 10, 8, 9, "", "3 day", 0},
    {47, {3, 0, 3}, {}, {}, {4, 2, 0, 1}, {}, 12, 10, 11, "", "3 sunset", 0},
    {48, {}, {1, 0, 0, 0}, {}, {3, 3, 3, 0}, {}, 9, 7, 8, "", "3 night", 0},
    {49, {2, 0, 4}, {}, {}, {0, 2, 0, 2}, {}, 11, 9, 10, "", "3 night", 1},
    {50, {}, {}, {}, {}, {0, 0, 0, 0, 1}, 7, 5, 6, "Queen Bee", "3 sunrise", 0},
    {51, {0, 0, 2}, {0, 0, 0, 1}, {0, 0, 1}, {0, 0, 4, 0}, {}, 7, 5, 6, "", "3 day", 0},
    {52, {3, 4, 0}, {}, {0, 0, 2}, {1, 0, 0, 1}, {}, 11, 9, 10, "", "3 sunset", 0},
    {53, {0, 3, 0}, {}, {}, {2, 0, 1, 0}, {}, 6, 4, 5, "", "3 night", 0},
    {54, {0, 0, 6}, {}, {0, 0, 1}, {0, 2, 3, 4}, {}, 16, 14, 15, "", "3 night", 1},
    {55, {2, 0, 3}, {1, 0, 0, 0}, {0, 0, 3}, {0, 3, 0, 0}, {}, 9, 7, 8, "", "3 sunrise", 0},
    {56, {0, 8, 0}, {0, 0, 1, 0}, {}, {}, {}, 10, 8, 9, "", "3 day", 0},
    {57, {4, 0, 0}, {}, {0, 0, 2}, {2, 0, 1, 3}, {}, 14, 12, 13, "", "3 sunset", 0},
    {58, {5, 0, 2}, {}, {}, {0, 0, 2, 2}, {}, 13, 11, 12, "", "3 night", 0},
    {59, {}, {}, {0, 0, 6}, {0, 2, 0, 0}, {}, 7, 5, 6, "", "3 night", 1},
    {60, {}, {0, 2, 0, 0}, {}, {}, {0, 0, 0, 0, 1}, 7, 5, 6, "Queen Bee", "3 sunrise", 0},
    {61, {0, 0, 4}, {}, {0, 1, 0}, {0, 1, 2, 0}, {}, 7, 5, 6, "", "4 day", 0},
    {62, {1, 1, 0}, {}, {0, 2, 2}, {2, 0, 0, 0}, {}, 8, 6, 7, "", "4 sunset", 0},
    {63, {}, {0, 1, 0, 0}, {0, 4, 0}, {0, 1, 0, 1}, {}, 7, 5, 6, "", "4 night", 0},
    {64, {0, 3, 6}, {0, 0, 0, 1}, {0, 1, 4}, {0, 0, 2, 0}, {}, 11, 9, 10, "", "4 night", 1},
    {65, {2, 0, 0}, {1, 0, 0, 0}, {}, {0, 0, 0, 2}, {}, 7, 5, 6, "", "4 sunrise", 0},
    {66, {}, {}, {}, {3, 3, 0, 2}, {}, 8, 6, 7, "", "4 day", 0},
    {67, {0, 5, 0}, {}, {0, 3, 1}, {0, 0, 4, 0}, {}, 13, 11, 12, "", "4 sunset", 0},
    {68, {3, 0, 0}, {}, {}, {0, 0, 0, 2}, {}, 8, 6, 7, "", "4 night", 0},
    {69, {0, 4, 0}, {0, 0, 1, 0}, {0, 2, 0}, {5, 0, 0, 0}, {}, 13, 11, 12, "", "4 night", 1},
    {70, {}, {0, 1, 0, 0}, {}, {}, {0, 0, 1, 0, 0}, 5, 3, 4, "Rhino Beetle", "4 sunrise", 0},
    {71, {0, 0, 1}, {0, 1, 0, 0}, {0, 3, 0}, {0, 0, 2, 0}, {}, 8, 6, 7, "", "4 day", 0},
    {72, {0, 7, 0}, {}, {0, 0, 2}, {2, 0, 0, 1}, {}, 11, 9, 10, "", "4 sunset", 0},
    {73, {5, 0, 0}, {}, {0, 1, 0}, {0, 2, 0, 0}, {}, 7, 5, 6, "", "4 night", 0},
    {74, {0, 0, 5}, {1, 0, 0, 0}, {0, 1, 0}, {0, 0, 3, 0}, {}, 10, 8, 9, "", "4 night", 1},
    {75, {0, 3, 0}, {}, {0, 0, 5}, {4, 0, 1, 0}, {}, 13, 11, 12, "", "4 sunrise", 0},
    {76, {4, 0, 2}, {0, 0, 0, 1}, {0, 2, 0}, {0, 0, 0, 3}, {}, 10, 8, 9, "", "4 day", 0},
    {77, {}, {0, 0, 1, 0}, {0, 0, 10}, {}, {}, 10, 8, 9, "", "4 sunset", 0},
    {78, {0, 5, 0}, {}, {0, 3, 0}, {3, 4, 0, 0}, {}, 11, 9, 10, "", "4 night", 0},
    {79, {2, 2, 5}, {}, {0, 0, 1}, {0, 0, 2, 0}, {}, 13, 11, 12, "", "4 night", 1},
    {80, {}, {}, {}, {}, {0, 0, 2, 0, 0}, 8, 6, 7, "Rhino Beetle", "4 sunrise", 0},
    {81, {1, 3, 4}, {}, {1, 1, 0}, {0, 0, 2, 0}, {}, 12, 10, 11, "", "5 day", 0},
    {82, {0, 2, 0}, {}, {4, 0, 1}, {3, 0, 0, 0}, {}, 10, 8, 9, "", "5 sunset", 0},
    {83, {3, 0, 3}, {}, {3, 2, 0}, {0, 3, 0, 2}, {}, 12, 10, 11, "", "5 night", 0},
    {84, {0, 2, 0}, {1, 0, 0, 0}, {2, 0, 0}, {3, 0, 2, 0}, {}, 10, 8, 9, "", "5 night", 1},
    {85, {}, {0, 1, 0, 0}, {1, 0, 2}, {2, 0, 0, 0}, {}, 5, 3, 4, "", "5 sunrise", 0},
    {86, {4, 0, 2}, {0, 0, 1, 0}, {0, 4, 0}, {0, 1, 0, 0}, {}, 10, 8, 9, "", "5 day", 0},
    {87, {1, 4, 0}, {}, {2, 0, 0}, {2, 0, 0, 3}, {}, 14, 12, 13, "", "5 sunset", 0},
    {88, {2, 3, 0}, {}, {0, 2, 0}, {0, 0, 3, 0}, {}, 9, 7, 8, "", "5 night", 0},
    {89, {0, 0, 3}, {}, {0, 1, 0}, {1, 0, 0, 0}, {}, 6, 4, 5, "", "5 night", 1},
    {90,
     {},
     {0, 1, 0, 0},
     {},
     {},
     {0, 1, 0, 0, 0},
     14,
     12,
     13,
     "Death's-Head Moth",
     "5 sunrise",
     0},
    {91, {3, 2, 0}, {1, 0, 0, 0}, {}, {0, 0, 0, 4}, {}, 12, 10, 11, "", "5 day", 0},
    {92, {}, {}, {0, 2, 0}, {3, 0, 5, 0}, {}, 10, 8, 9, "", "5 sunset", 0},
    {93, {0, 3, 0}, {0, 0, 0, 1}, {20, 0, 0}, {3, 0, 0, 0}, {}, 13, 11, 12, "", "5 night", 0},
    {94, {4, 0, 3}, {0, 1, 0, 0}, {0, 3, 0}, {0, 3, 0, 1}, {}, 12, 10, 11, "", "5 night", 1},
    {95, {4, 0, 3}, {}, {0, 5, 0}, {0, 3, 0, 1}, {}, 14, 12, 13, "", "5 sunrise", 0},
    {96, {0, 4, 2}, {}, {0, 2, 0}, {2, 0, 1, 1}, {}, 13, 11, 12, "", "5 day", 0},
    {97, {}, {}, {3, 0, 0}, {0, 3, 0, 0}, {}, 4, 2, 3, "", "5 sunset", 0},
    {98, {3, 0, 4}, {0, 0, 1, 0}, {1, 0, 0}, {}, {}, 8, 6, 7, "", "5 night", 0},
    {99, {0, 5, 0}, {1, 0, 0, 0}, {1, 1, 0}, {4, 1, 3, 1}, {}, 15, 13, 14, "", "5 night", 1},
    {100,
     {},
     {},
     {},
     {0, 1, 0, 0},
     {0, 2, 0, 0, 0},
     24,
     22,
     23,
     "Death's-Head Moth",
     "5 sunrise",
     0},
    {201, {1, 0, 0}, {}, {}, {}, {}, 1, -1, 0, "", "1 day", 0},
    {202, {}, {1, 0, 0, 0}, {}, {}, {}, 1, -1, 0, "", "1 night", 0},
    {203, {0, 0, 1}, {}, {}, {}, {}, 1, -1, 0, "", "2 night", 0},
    {204, {}, {0, 0, 0, 1}, {}, {}, {}, 1, -1, 0, "", "2 day", 1},
    {205, {0, 0, 1}, {}, {}, {}, {}, 3, 1, 2, "", "3 night", 1},
    {206, {1, 0, 0}, {0, 1, 0, 0}, {}, {}, {}, 1, -1, 0, "", "3 day", 0},
    {207, {1, 0, 0}, {}, {}, {0, 4, 0, 0}, {}, 1, -1, 0, "", "4 day", 0},
    {208, {}, {}, {}, {0, 0, 0, 3}, {}, 6, 4, 5, "", "4 night", 0},
    {209, {}, {0, 0, 1, 0}, {}, {}, {}, 2, 0, 1, "", "5 day", 1},
    {210, {0, 3, 0}, {}, {}, {}, {}, 3, 1, 2, "", "5 night", 0},
    {211, {}, {}, {}, {}, {1, 0, 0, 0, 0}, 3, 1, 2, "Dragonfly", "1 day", 0},
    {212, {}, {}, {}, {0, 0, 1, 0}, {}, 1, -1, 0, "", "1 day", 0},
    {213, {}, {}, {1, 0, 0}, {}, {}, 1, -1, 0, "", "2 night", 0},
    {214, {}, {}, {0, 1, 0}, {}, {}, 1, -1, 0, "", "3 night", 1},
    {215, {}, {}, {0, 0, 1}, {}, {}, 1, -1, 0, "", "4 night", 0},
    {216, {}, {}, {}, {}, {0, 1, 0, 0, 0}, 12, 10, 11, "Death's-Head Moth", "5 night", 0},
    {217, {}, {}, {}, {}, {0, 0, 1, 0, 0}, 3, 1, 2, "Rhino Beetle", "1 day", 0},
    {218, {}, {}, {}, {}, {0, 0, 0, 1, 0}, 2, 0, 1, "Cicada", "2 day", 0},
    {219, {}, {}, {}, {}, {0, 0, 0, 0, 1}, 5, 3, 4, "Queen Bee", "3 day", 1},
    {220, {}, {}, {}, {2, 0, 0, 0}, {}, 2, 0, 1, "", "1 day", 0},
    {101, {0, 0, 98}, {1, 0, 1, 1}, {}, {}, {}, -38, -58, -48, "", "? day", 0},
    {120, {0, 0, 117}, {1, 0, 1, 1}, {}, {}, {}, -19, -39, -29, "", "? day", 0},
    {139, {0, 0, 136}, {1, 0, 1, 1}, {}, {}, {}, 0, -20, -10, "", "? day", 1},
    {140, {0, 0, 137}, {1, 0, 1, 1}, {}, {}, {}, 1, -19, -9, "", "? day", 0},
    {150, {0, 0, 147}, {1, 0, 1, 1}, {}, {}, {}, 11, -9, 1, "", "? day", 0},
    {221, {0, 0, 218}, {1, 0, 1, 1}, {}, {}, {}, 82, 62, 72, "", "? day", 0},
    {1000, {0, 0, 997}, {1, 0, 1, 1}, {}, {}, {}, 861, 841, 851, "", "? day", 0},
    {-5, {0, 0, 0}, {1, 0, 1, 1}, {}, {}, {}, -136, -156, -146, "", "? day", 0},
};

// The bug kinds in the column order above, with the controller's template of each.
struct Kind {
    const char* name;
    // A pointer to member, so that one constant table serves each scene: the test applies it to
    // the campaign object it has just found and gets that scene's template.
    engine::Prefab GameManager::*bugTemplate;
    // Whether BugStats counts the kind. Bees and stinkbugs are in the scene but not in the
    // counters, so level 17, with 9 regular bugs, 3 mosquitoes, a hangry and a stinkbug, holds 14
    // bugs and counts 13.
    bool counted;
};
// Paired by index with CountsInColumnOrder, 3 + 4 + 3 + 4 + 5 = 19 entries. Swapping two of them
// would check one kind against another's number.
constexpr Kind kKinds[] = {
    {"regular", &GameManager::bug_Regular, true},
    {"gnat", &GameManager::bug_Gnat, true},
    {"mosquito", &GameManager::bug_Mosquito, true},
    {"hangry", &GameManager::bug_Hangry, true},
    {"bee", &GameManager::bug_Bee, false},
    {"freeze", &GameManager::bug_Freeze, true},
    {"gold", &GameManager::bug_Gold, true},
    {"clown moth", &GameManager::moth_Clown, true},
    {"tarvel moth", &GameManager::moth_Tarvel, true},
    {"imperial moth", &GameManager::moth_Imperial, true},
    {"horsefly", &GameManager::bug_Horsefly, true},
    {"stinkbug", &GameManager::bug_Stinkbug, false},
    {"deerfly", &GameManager::bug_Deerfly, true},
    {"ladybug", &GameManager::bug_Ladybug, true},
    {"dragonfly", &GameManager::boss_Dragonfly, true},
    {"death's-head moth", &GameManager::boss_DH, true},
    {"rhino beetle", &GameManager::boss_Rhino, true},
    {"cicada", &GameManager::boss_Cicada, true},
    {"queen bee", &GameManager::boss_QueenBee, true},
};

// Flattens a row to 19 numbers, one for each entry of kKinds. The order of the inserts is what
// makes index i mean the same kind in both.
std::vector<int> CountsInColumnOrder(const Expected& e) {
    std::vector<int> counts;
    counts.insert(counts.end(), e.normal.begin(), e.normal.end());
    counts.insert(counts.end(), e.powerUp.begin(), e.powerUp.end());
    counts.insert(counts.end(), e.moths.begin(), e.moths.end());
    counts.insert(counts.end(), e.strong.begin(), e.strong.end());
    counts.insert(counts.end(), e.bosses.begin(), e.bosses.end());
    return counts;
}

// A template because the families have arrays of different lengths; an empty {} sums to 0.
template <size_t N>
int Sum(const std::array<int, N>& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0);
}

// A family lets one bug in every 0.1 s (six frames) and is done 0.1 s after its last; play
// starts in the frame after the slowest family is done. Bosses come at once.
int FramesUntilPlay(const Expected& e) {
    // The families run side by side, so the largest sum decides and the sums are not added up.
    // Bosses are left out because they take no time.
    const int slowest = std::max({Sum(e.normal), Sum(e.powerUp), Sum(e.moths), Sum(e.strong)});
    // Bug n comes in frame 1 + 6(n − 1), the family is done in frame 1 + 6n and play starts one
    // later. Level 14 has families of 10, 2, 0 and 2, so 6 × 10 + 2 = 62. A level of bosses alone,
    // such as 10, is ready after one frame.
    return slowest == 0 ? 1 : 6 * slowest + 2;
}

// Joins the campaign scene with a row of the table, so that GetParam works in the test body. Tests
// that need no row use CampaignScene directly.
struct CampaignLevelTable : CampaignScene, ::testing::WithParamInterface<Expected> {};

TEST_P(CampaignLevelTable, LetsInTheLevelsBugsAndFixesItsAllowance) {
    const Expected& e = GetParam();
    auto& g = Start(e.level);
    g.StepFrames(1);
    auto* banner = g.Find<Popup_BossFight>();
    EXPECT_EQ(banner->notificationText->text, e.banner);
    // The text and the visibility are checked separately: a level without a boss must have an
    // empty text and also a hidden banner.
    EXPECT_EQ(banner->IsShown(), e.banner[0] != 0);

    auto* campaign = g.Find<GameManager_Campaign>();
    // Starts at 1 for the frame already stepped above, to match how FramesUntilPlay counts.
    int frames = 1;
    // Sixty frames to spare, so a level stuck in spawning ends in a failure instead of an endless
    // loop. The longest row, level 1000, needs 6 × 997 + 2 = 5984 frames.
    const int limit = FramesUntilPlay(e) + 60;
    while (campaign->State() == State::spawning && frames < limit) {
        g.StepFrames(1);
        ++frames;
    }
    // Stops the test here, because the counts below mean nothing while bugs are still coming in.
    ASSERT_NE(campaign->State(), State::spawning);
    // One frame of slack, as frame times added up in floating point need not reach 0.1 s on the
    // exact frame.
    EXPECT_NEAR(frames, FramesUntilPlay(e), 1);

    const std::vector<int> expected = CountsInColumnOrder(e);
    int counted = 0;
    for (size_t i = 0; i < std::size(kKinds); ++i) {
        // CopiesOf compares names and gives −1 for an empty template, so a template the scene
        // lacks fails even where the row expects 0 bugs.
        EXPECT_EQ(playtest::CopiesOf(g.scene(), campaign->*kKinds[i].bugTemplate), expected[i])
            << kKinds[i].name;
        if (kKinds[i].counted) counted += expected[i];
    }
    auto* stats = g.Find<BugStats>();
    // The total and the living are the same number because no throw has been made yet and nothing
    // has been killed.
    EXPECT_EQ(stats->GetTotalBugsSpawned(), counted);
    EXPECT_EQ(stats->GetBugCount(), counted);
    EXPECT_EQ(g.scene().FindObjectsOfType<Bug_Lighting>().size(),
              static_cast<size_t>(e.lightingBugs));

    EXPECT_EQ(campaign->Allowance(), e.allowance);
    EXPECT_EQ(campaign->Score3Star(), e.most3);
    EXPECT_EQ(campaign->Score2Star(), e.most2);

    const engine::ImageRef& picture = g.Find<BackgroundController>()->BackgroundTexture();
    // The lines below read through the reference, so an empty one must end the test first.
    ASSERT_TRUE(picture);
    // The biome is drawn at random here, so any of the five is accepted. The std::string makes
    // this a comparison of text; two char pointers would compare addresses.
    if (std::string(e.background) == "? day") {
        EXPECT_TRUE(std::regex_match(picture->name(), std::regex("[1-5] day"))) << picture->name();
    } else {
        EXPECT_EQ(picture->name(), e.background);
    }

    // The first end check, with the tongue at rest: an empty level is won, one without throws
    // to spend is lost, any other plays on.
    g.StepFrames(1);
    // The order of the questions matters. Level 0 has no bugs and an allowance of 0 and must count
    // as won, so the empty level is asked about before the allowance. Level 139 also has an
    // allowance of 0, but 139 counted bugs, and is lost.
    const State judged = counted == 0       ? State::won
                         : e.allowance <= 0 ? State::lost
                                            : State::playing;
    EXPECT_EQ(campaign->State(), judged);
}

// The families' first bugs all come in the first frame, in the order of the calls: power-up,
// normal, strong, bosses, moths; an extra level keeps the order of its own list.
TEST_F(CampaignScene, TheFamiliesAreCalledInTheirOrder) {
    struct OrderCase {
        int level;
        std::vector<std::string> firstBugs;  // kind names, in the order they were made
    };
    // Within a family the first kind with a count opens: level 99 has a clown and a tarvel moth,
    // and only the clown is there after one frame. Bosses do not wait for each other, so levels
    // 100 and 20 list theirs twice. In level 206 the bee leads, in 207 the regular bug comes
    // before the stinkbug.
    const OrderCase cases[] = {
        {99, {"hangry", "gnat", "horsefly", "clown moth"}},
        {100, {"stinkbug", "death's-head moth", "death's-head moth"}},
        {20, {"bee", "dragonfly", "dragonfly"}},
        {206, {"bee", "regular"}},
        {207, {"regular", "stinkbug"}},
    };
    for (const OrderCase& c : cases) {
        auto& g = Start(c.level);
        g.StepFrames(1);
        const auto* campaign = g.Find<GameManager_Campaign>();
        std::vector<std::string> made;
        // Relies on the scene listing its entities in the order they were made. Those whose name
        // matches no template, such as level 99's lighting bug, are passed over.
        for (const auto& entity : g.scene().Entities()) {
            for (const Kind& kind : kKinds) {
                if (entity->name == (campaign->*kind.bugTemplate).name) made.push_back(kind.name);
            }
        }
        EXPECT_EQ(made, c.firstBugs) << c.level;
    }
}

// Level 201's one regular bug against an allowance of 1: 3 stars would need −1 throws and
// 2 stars none, so a win takes 1 star; the one throw missing loses the level.
struct ExtraLevelTest : playtest::PlaySceneTest {
    GameManager_Campaign& Play() {
        playtest::SceneSetup shortTongue;
        shortTongue.tongueLength = 0.3f;  // too short to reach any bug
        auto& campaign =
            StartScene<GameManager_Campaign>(playtest::SeenAllRecord(201), shortTongue);
        // Long enough for the single bug: play starts after 6 × 1 + 2 = 8 frames, and 0.2 s is 12
        // frames at six to 0.1 s.
        game->StepSeconds(0.2);
        return campaign;
    }
    // Press and release are a frame apart, so that the game sees them as separate events; two more
    // frames let the throw begin before the caller goes on.
    void ReleaseAThrow() {
        game->PressAtWorld({9.5f, 1.5f});
        game->StepFrames(1);
        game->Release();
        game->StepFrames(2);
    }
    void WaitForTongue() {
        // Call this after ReleaseAThrow, since a tongue at rest ends the loop at once. After 600
        // frames it gives up without a failure of its own, leaving that to the caller's checks of
        // the state.
        for (int i = 0; i < 600 && !parts.tongue->IsTongueRecoiled(); ++i) game->StepFrames(1);
        // One more frame, so that the end check runs with the tongue back at rest.
        game->StepFrames(1);
    }
};

// The allowance of 1 is spent and the bug still lives, so the level ends as lost. The last check
// reads the shared save data, where the loss must show as well.
TEST_F(ExtraLevelTest, OneMissedThrowLosesLevel201) {
    GameManager_Campaign& campaign = Play();
    ASSERT_EQ(campaign.State(), State::playing);
    ReleaseAThrow();
    WaitForTongue();
    EXPECT_EQ(campaign.TongueAttempts(), 1);
    EXPECT_EQ(campaign.State(), State::lost);
    EXPECT_EQ(AccessSaveData::SharedCopy().life_count_regular, 2);
}

TEST_F(ExtraLevelTest, AnyWinOfLevel201TakesOneStar) {
    GameManager_Campaign& campaign = Play();
    ReleaseAThrow();
    // The bug is eaten while the throw is out.
    auto& tongue = *parts.tongue->GetComponent<engine::PolygonCollider>();
    // The tongue is too short to touch anything, so the contact is delivered by hand, with the
    // tongue's own collider as the other side. It must come before the wait: once the tongue is
    // back with the bug alive, the level is lost.
    for (Bug* bug : game->scene().FindObjectsOfType<Bug>()) bug->OnTriggerEnter(tongue);
    WaitForTongue();
    EXPECT_EQ(campaign.State(), State::won);
    EXPECT_EQ(campaign.StarsWon(), 1);
    // The array is indexed by the level number itself, with no shift for the extra levels.
    EXPECT_EQ(AccessSaveData::SharedCopy().stars_per_level[201], 1);
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Expected. Without it a failing row would be printed as raw bytes.
void PrintTo(const Expected& e, std::ostream* out) {
    *out << "level " << e.level;
}

// Test names may hold only letters, digits and underscores, so a minus sign is spelled out: −5
// becomes LevelMinus5. Names must also be unique, so a level can have only one row in the table.
std::string LevelName(const ::testing::TestParamInfo<Expected>& info) {
    const int level = info.param.level;
    return level < 0 ? "LevelMinus" + std::to_string(-level) : "Level" + std::to_string(level);
}

// Makes one test for each row, named by its level, so a single level can be picked with a filter
// on, say, Level14.
INSTANTIATE_TEST_SUITE_P(EveryLevel, CampaignLevelTable, ::testing::ValuesIn(kLevels), LevelName);

}  // namespace
}  // namespace snaptongue::testing
