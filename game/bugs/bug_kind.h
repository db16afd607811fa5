#pragma once
// The names of the bug kinds, of the spawn families and of where a family lets a kind in. What
// each kind is and does in the game is its row of the kind table (bug_kinds.h); its class
// names its kind as kKind.

namespace snaptongue {

// In the order of the kind table: the families' kinds in the order each lets them in, then the
// kinds let in outside the families.
enum class BugKind {
    Regular,
    Gnat,
    Mosquito,
    Hangry,
    Freeze,
    Gold,
    Bee,
    ClownMoth,
    TarvelMoth,
    ImperialMoth,
    Horsefly,
    Deerfly,
    Ladybug,
    Stinkbug,
    Dragonfly,
    DeathsHead,
    Rhino,
    Cicada,
    QueenBee,
    Lighting,
    CicadaShell,
    BeeDrone,
    DungBeetle,
    FireDrone,
};
inline constexpr int kBugKindCount = static_cast<int>(BugKind::FireDrone) + 1;

enum class SpawnFamily { Normal, PowerUp, Moths, Strong, Bosses };
inline constexpr SpawnFamily kAllFamilies[] = {SpawnFamily::Normal, SpawnFamily::PowerUp,
                                               SpawnFamily::Moths, SpawnFamily::Strong,
                                               SpawnFamily::Bosses};

enum class EntryPoint {
    Random,         // a side point or a top point, equally likely
    Side,           // x = 0 or 18, a whole height from 2 to 10
    Top,            // y = 10, a whole x from 0 to 18
    LeftEdgeBand,   // x = 0, a height uniform from 4 to 8.5
    LeftEdgeLanes,  // x = 0, a height of 4, 5 or 6
};

}  // namespace snaptongue
