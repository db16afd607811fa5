/*
 * Keeps the facts about the bug kinds in one constant table and answers lookups from it. A kind's
 * enum value is its row index, and a family is handed out as a slice of neighbouring rows, so the
 * order of the rows carries meaning. Static assertions check that order and the numbering while
 * compiling, and a misplaced or misnumbered row stops the build. The lookups by key or number scan
 * the rows from the top. What they return points into the table itself, which is never changed and
 * lasts as long as the program, so callers may keep it.
 */
#include "game/bugs/bug_kinds.h"

#include <algorithm>
#include <array>

namespace snaptongue {
namespace {

using F = SpawnFamily;
using E = EntryPoint;
using BT = BugTemplates;
// An empty family compares unequal to every SpawnFamily value, so rows marked with this are passed
// over by the family checks and end a family's slice in KindsOf.
constexpr std::nullopt_t kNoFamily = std::nullopt;

// clang-format off
constexpr std::array<BugKindInfo, kBugKindCount> kBugKinds = {{
//   kind                   name                 template         template field
//     family      param weight counted entry     bestiary key card flag sound key   index
    {BugKind::Regular,      "Fly",               "bug_Regular",   &BT::bug_Regular,
        F::Normal,     0,  1, true,  E::Random,  "regular",      1,  1, "regular",       0},
    {BugKind::Gnat,         "Gnat",              "bug_Gnat",      &BT::bug_Gnat,
        F::Normal,     1,  1, true,  E::Random,  "gnat",         8,  2, "gnat",          3},
    {BugKind::Mosquito,     "Mosquito",          "bug_Mosquito",  &BT::bug_Mosquito,
        F::Normal,     2,  1, true,  E::Random,  "mosquito",     4,  3, "mosquito",      2},
    // The power-up family lets its bees in last.
    {BugKind::Hangry,       "Hangry Fly",        "bug_Hangry",    &BT::bug_Hangry,
        F::PowerUp,    0,  1, true,  E::Random,  "hangry",       2,  4, "hangryfly",    11},
    {BugKind::Freeze,       "Freeze Fly",        "bug_Freeze",    &BT::bug_Freeze,
        F::PowerUp,    2,  2, true,  E::Random,  "freeze",      10,  6, "freezefly",    12},
    {BugKind::Gold,         "Gold Fly",          "bug_Gold",      &BT::bug_Gold,
        F::PowerUp,    3,  1, true,  E::Random,  "gold",        11,  7, "goldfly",      22},
    {BugKind::Bee,          "Bee",               "bug_Bee",       &BT::bug_Bee,
        F::PowerUp,    1,  0, false, E::Random,  "bee",          9,  5, "bumblebee",    13},
    {BugKind::ClownMoth,    "Clown Moth",        "moth_Clown",    &BT::moth_Clown,
        F::Moths,      0,  1, true,  E::Random,  "clownmoth",   18,  8, "clownmoth",     5},
    {BugKind::TarvelMoth,   "Tarvel Moth",       "moth_Tarvel",   &BT::moth_Tarvel,
        F::Moths,      1,  1, true,  E::Side,    "tarvelmoth",  19,  9, "quormoth",      6},
    {BugKind::ImperialMoth, "Imperial Moth",     "moth_Imperial", &BT::moth_Imperial,
        F::Moths,      2,  1, true,  E::Random,  "imperialmoth", 20, 10, "imperialmoth", 7},
    // The strong family: deerflies before ladybugs, stinkbugs last.
    {BugKind::Horsefly,     "Horsefly",          "bug_Horsefly",  &BT::bug_Horsefly,
        F::Strong,     0,  1, true,  E::Random,  "horsefly",     3, 11, "horsefly",      1},
    {BugKind::Deerfly,      "Deerfly",           "bug_Deerfly",   &BT::bug_Deerfly,
        F::Strong,     2,  1, true,  E::LeftEdgeBand, "deerfly", 12, 13, "deerfly",      4},
    {BugKind::Ladybug,      "Ladybug",           "bug_Ladybug",   &BT::bug_Ladybug,
        F::Strong,     3,  2, true,  E::Random,  "ladybug",     13, 14, "ladybug",       8},
    {BugKind::Stinkbug,     "Stinkbug",          "bug_Stinkbug",  &BT::bug_Stinkbug,
        F::Strong,     1,  0, false, E::LeftEdgeLanes, "stinkbug", 6, 12, "stinkbug",   10},
    // Bosses come at once, announced by their banner and never by a first-meeting card.
    {BugKind::Dragonfly,    "Dragonfly",         "boss_Dragonfly", &BT::boss_Dragonfly,
        F::Bosses,     0,  3, true,  E::Top,     "dragonfly",    7, -1, "dragonfly",    17},
    {BugKind::DeathsHead,   "Death's-Head Moth", "boss_DH",       &BT::boss_DH,
        F::Bosses,     1, 12, true,  E::Top,     "DH",          14, -1, "DHmoth",       18},
    {BugKind::Rhino,        "Rhino Beetle",      "boss_Rhino",    &BT::boss_Rhino,
        F::Bosses,     2,  3, true,  E::Top,     "rhino",       15, -1, "rhinobeetle",  19},
    {BugKind::Cicada,       "Cicada",            "boss_Cicada",   &BT::boss_Cicada,
        F::Bosses,     3,  2, true,  E::Top,     "cicada",      16, -1, "cicada",       20},
    {BugKind::QueenBee,     "Queen Bee",         "boss_QueenBee", &BT::boss_QueenBee,
        F::Bosses,     4,  5, true,  E::Top,     "queenbee",    17, -1, "queenbee",     21},
    // The night levels' light, let in by the campaign itself, uncounted.
    {BugKind::Lighting,     "Lighting Bug",      "bug_Lighting",  &BT::bug_Lighting,
        kNoFamily,     0,  0, false, E::Top,     "lightingbug",  5,  0, "lighting",      9},
    // The minions, let in by their bosses.
    {BugKind::CicadaShell,  "Cicada Shell",      "cicadaShell",   nullptr,
        kNoFamily,     0,  0, false, E::Top,     nullptr,        0, -1, nullptr,        -1},
    {BugKind::BeeDrone,     "Bee Drone",         "beeDrone",      nullptr,
        kNoFamily,     0,  0, false, E::Top,     nullptr,        0, -1, "dronebee",     14},
    {BugKind::DungBeetle,   "Dung Beetle",       "beetleDrone",   nullptr,
        kNoFamily,     0,  0, false, E::Top,     nullptr,        0, -1, "dungbeetle",   15},
    {BugKind::FireDrone,    "Fire Drone",        "fireDrone",     nullptr,
        kNoFamily,     0,  0, false, E::Top,     nullptr,        0, -1, "firefly",      16},
}};
// clang-format on

constexpr bool InKindOrder() {
    // KindInfo uses the enum value as an index, so row i must hold the kind with value i. A row
    // left out fails here too: the array's tail is then zero-filled and reads as Regular, which
    // belongs at index 0.
    for (int i = 0; i < kBugKindCount; ++i)
        if (static_cast<int>(kBugKinds[i].kind) != i) return false;
    return true;
}
static_assert(InKindOrder(), "the rows follow BugKind");

// A family's kinds stand together, and their parameters are 0 to n - 1, each once.
constexpr bool FamiliesTogether() {
    for (SpawnFamily family : kAllFamilies) {
        // The parameters are gathered as a bit set, with bit p standing for parameter p.
        int first = -1, last = -1, members = 0, parameters = 0;
        for (int i = 0; i < kBugKindCount; ++i) {
            if (kBugKinds[i].family != family) continue;
            if (first < 0) first = i;
            last = i;
            ++members;
            parameters |= 1 << kBugKinds[i].parameter;
        }
        // The span from first to last equals the member count when no foreign row stands between.
        // A repeated parameter leaves a bit unset and one of n or more sets a bit too high, so
        // both miss the mask. For Strong, rows 10 to 13 give 13 - 10 + 1 = 4 members, and
        // parameters 0, 2, 3 and 1 give 1 + 4 + 8 + 2 = 15, which is (1 << 4) - 1.
        if (members == 0 || last - first + 1 != members || parameters != (1 << members) - 1)
            return false;
    }
    return true;
}
static_assert(FamiliesTogether());

// Card numbers 1 to 20 and sound indexes 0 to 22, each once; first-meeting flags each once.
constexpr bool EachOnce(int BugKindInfo::*field, int from, int count) {
    // First pass: every number in the range must belong to exactly one row, which rules out gaps
    // and repeats.
    for (int n = from; n < from + count; ++n) {
        int rows = 0;
        for (const BugKindInfo& row : kBugKinds) rows += row.*field == n;
        if (rows != 1) return false;
    }
    // Second pass: rows at or above the start of the range must number exactly count, so a value
    // past its end is caught. Values below it mean "none" and may repeat, as card 0 does for the
    // four minions.
    int used = 0;
    for (const BugKindInfo& row : kBugKinds) used += row.*field >= from;
    return used == count;
}
static_assert(EachOnce(&BugKindInfo::card, 1, kBestiaryCards), "the strip's cards");
// The range starts at 0, so the shell's -1 is left out: 24 rows less that one make the 23 sounds.
static_assert(EachOnce(&BugKindInfo::soundIndex, 0, kBugSoundCount));
static_assert(EachOnce(&BugKindInfo::firstMeetingFlag, 0, 15), "the lighting bug's and 14");

// Returns the first row that matches, or null. Card numbers and sound indexes are asserted to be
// unique, so for them the first match is the sole one; for the string keys the earlier row would
// win.
template <class Match>
const BugKindInfo* Find(Match match) {
    const auto it = std::ranges::find_if(kBugKinds, match);
    return it == kBugKinds.end() ? nullptr : &*it;
}

}  // namespace

std::span<const BugKindInfo> BugKinds() {
    return kBugKinds;
}

// There is no range check: the kind must be one of the named enumerators, not a number cast from
// elsewhere.
const BugKindInfo& KindInfo(BugKind kind) {
    return kBugKinds[static_cast<int>(kind)];
}

std::span<const BugKindInfo> KindsOf(SpawnFamily family) {
    // The slice runs from the family's first row to the next row of another family or of none,
    // which is whole because FamiliesTogether holds. Bosses starts at row 14 and stops at the
    // lighting bug in row 19, giving five rows.
    const auto first = std::ranges::find(kBugKinds, std::optional(family), &BugKindInfo::family);
    const auto end = std::find_if(first, kBugKinds.end(),
                                  [&](const BugKindInfo& row) { return row.family != family; });
    return {first, end};
}

const BugKindInfo* KindWithBestiaryKey(std::string_view key) {
    // The null test must come first, since comparing a null character pointer with a string_view
    // is undefined. Minions have no bestiary key and so are never found here.
    return Find([&](const BugKindInfo& row) { return row.bestiaryKey && row.bestiaryKey == key; });
}

const BugKindInfo* KindWithCard(int card) {
    // Card 0 is shared by the minions; without the guard, asking for 0 would return the cicada
    // shell, the first row that holds it.
    return card > 0 ? Find([&](const BugKindInfo& row) { return row.card == card; }) : nullptr;
}

const BugKindInfo* KindWithSoundKey(std::string_view key) {
    return Find([&](const BugKindInfo& row) { return row.soundKey && row.soundKey == key; });
}

const BugKindInfo* KindWithSoundIndex(int index) {
    // The shell stores -1 for "no sound", so a negative index is turned away before it can match
    // that row.
    return index >= 0 ? Find([&](const BugKindInfo& row) { return row.soundIndex == index; })
                      : nullptr;
}

}  // namespace snaptongue
