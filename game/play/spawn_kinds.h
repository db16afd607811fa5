#pragma once
// What each bug kind adds when a spawn family lets it in: its weight in the throw budget,
// whether it is counted, where it enters, and its bestiary card with its first-meeting flag.

namespace snaptongue {

enum class EntryPoint {
    Random,         // a side point or a top point, equally likely
    Side,           // x = 0 or 18, a whole height from 2 to 10
    Top,            // y = 10, a whole x from 0 to 18
    LeftEdgeBand,   // x = 0, a height uniform from 4 to 8.5
    LeftEdgeLanes,  // x = 0, a height of 4, 5 or 6
};

struct SpawnKind {
    int weight;    // added to minTongueHits per bug
    bool counted;  // added to the level's counters
    EntryPoint entry;
    const char* bestiaryKey;  // the card shown at the first meeting; null for bosses
    int firstMeetingFlag;     // index into the save record's first-meeting flags; -1: none
    const char* bossBanner;   // the boss banner's text; null for other kinds
};

namespace kinds {

// Normal family.
inline constexpr SpawnKind kRegular{1, true, EntryPoint::Random, "regular", 1, nullptr};
inline constexpr SpawnKind kGnat{1, true, EntryPoint::Random, "gnat", 2, nullptr};
inline constexpr SpawnKind kMosquito{1, true, EntryPoint::Random, "mosquito", 3, nullptr};
// Power-up family.
inline constexpr SpawnKind kHangry{1, true, EntryPoint::Random, "hangry", 4, nullptr};
inline constexpr SpawnKind kFreeze{2, true, EntryPoint::Random, "freeze", 6, nullptr};
inline constexpr SpawnKind kGold{1, true, EntryPoint::Random, "gold", 7, nullptr};
inline constexpr SpawnKind kBee{0, false, EntryPoint::Random, "bee", 5, nullptr};
// Moths.
inline constexpr SpawnKind kClownMoth{1, true, EntryPoint::Random, "clownmoth", 8, nullptr};
inline constexpr SpawnKind kTarvelMoth{1, true, EntryPoint::Side, "tarvelmoth", 9, nullptr};
inline constexpr SpawnKind kImperialMoth{1, true, EntryPoint::Random, "imperialmoth", 10, nullptr};
// Strong family.
inline constexpr SpawnKind kHorsefly{1, true, EntryPoint::Random, "horsefly", 11, nullptr};
inline constexpr SpawnKind kDeerfly{1, true, EntryPoint::LeftEdgeBand, "deerfly", 13, nullptr};
inline constexpr SpawnKind kLadybug{2, true, EntryPoint::Random, "ladybug", 14, nullptr};
inline constexpr SpawnKind kStinkbug{0, false, EntryPoint::LeftEdgeLanes, "stinkbug", 12, nullptr};
// Bosses: announced by the banner, never by a card.
inline constexpr SpawnKind kDragonfly{3, true, EntryPoint::Top, nullptr, -1, "Dragonfly"};
inline constexpr SpawnKind kDeathsHead{12, true, EntryPoint::Top, nullptr, -1, "Death's-Head Moth"};
inline constexpr SpawnKind kRhino{3, true, EntryPoint::Top, nullptr, -1, "Rhino Beetle"};
inline constexpr SpawnKind kCicada{2, true, EntryPoint::Top, nullptr, -1, "Cicada"};
inline constexpr SpawnKind kQueenBee{5, true, EntryPoint::Top, nullptr, -1, "Queen Bee"};

// The lighting bug of the night levels: let in outside the families, uncounted.
inline constexpr const char* kLightingBugKey = "lightingbug";
inline constexpr int kLightingBugFlag = 0;

}  // namespace kinds
}  // namespace snaptongue
