#pragma once
// The campaign's level table: for each level, the bugs of each spawn family, the families it
// starts (in order), its bonus throws and its two star margins; the extra levels also carry
// their own background. One const table, one lookup; every other level number gets the
// fallback content, which grows with the number.

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "game/bugs/bug_kind.h"
#include "game/ui/background_controller.h"

namespace snaptongue {

// A background that replaces the one the level's number chose.
struct LevelBackground {
    static constexpr int kRandomBiome = 0;  // a biome drawn from 1 to 5 when the level loads

    int biome = kRandomBiome;
    BackgroundController::EDayNightMode mode = BackgroundController::EDayNightMode::day;
};

struct CampaignLevel {
    int level = 0;
    // Counts in the parameter order of each family's operation.
    std::array<int, 3> normal{};   // regular, gnat, mosq
    std::array<int, 4> powerUp{};  // hangry, bee, freeze, gold
    std::array<int, 3> moths{};    // m_clown, m_tarvel, m_imperial
    std::array<int, 4> strong{};   // horse, stink, deer, lady
    std::array<int, 5> bosses{};   // dragonFly, DH, rhino, cicada, queen
    int bonusTongueAttempts = 0;   // may be negative
    int lessThanTotal_3star = 0;
    int lessThanTotal_2star = 0;
    // The families started, in this order; the flags of the others are set at once.
    std::array<SpawnFamily, 5> families{};
    int familyCount = 0;
    std::optional<LevelBackground> background;
    // One more, uncounted lighting bug at a random point once the families are started.
    bool lightingBug = false;

    std::span<const SpawnFamily> Families() const {
        return {families.data(), static_cast<size_t>(familyCount)};
    }
    bool Starts(SpawnFamily family) const {
        return std::ranges::find(Families(), family) != Families().end();
    }
    // A family's counts, in its operation's parameter order.
    std::span<const int> Counts(SpawnFamily family) const {
        switch (family) {
            case SpawnFamily::Normal:
                return normal;
            case SpawnFamily::PowerUp:
                return powerUp;
            case SpawnFamily::Moths:
                return moths;
            case SpawnFamily::Strong:
                return strong;
            case SpawnFamily::Bosses:
                break;
        }
        return bosses;
    }
};

// The entry of a level, or null when the level has none.
const CampaignLevel* FindCampaignLevel(int level);

// What any level number plays: its entry, or the fallback for levels without one (a random
// biome by day, level − 3 mosquitoes and three power-up bugs, for an allowance of level − 139).
CampaignLevel CampaignLevelContent(int level);

}  // namespace snaptongue
