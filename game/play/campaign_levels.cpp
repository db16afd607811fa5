#include "game/play/campaign_levels.h"

#include <algorithm>

namespace snaptongue {
namespace {

using Normal = std::array<int, 3>;
using PowerUp = std::array<int, 4>;
using Moths = std::array<int, 3>;
using Strong = std::array<int, 4>;

constexpr Normal kNoNormal{};
constexpr PowerUp kNoPowerUp{};
constexpr Moths kNoMoths{};
constexpr Strong kNoStrong{};

// A level of the campaign proper without a boss: all four ordinary families are started, in
// the order power-up, normal, strong, moths.
constexpr CampaignLevel Ordinary(int level, Normal normal, PowerUp powerUp, Moths moths,
                                 Strong strong, int bonus, int margin3, int margin2) {
    return {level,
            normal,
            powerUp,
            moths,
            strong,
            {},
            bonus,
            margin3,
            margin2,
            {SpawnFamily::PowerUp, SpawnFamily::Normal, SpawnFamily::Strong, SpawnFamily::Moths},
            4};
}

// Sorted by level number.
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
};

static_assert(std::ranges::is_sorted(kLevels, {}, &CampaignLevel::level));

}  // namespace

const CampaignLevel* FindCampaignLevel(int level) {
    const auto* found = std::ranges::lower_bound(kLevels, level, {}, &CampaignLevel::level);
    return found != std::end(kLevels) && found->level == level ? found : nullptr;
}

}  // namespace snaptongue
