#pragma once
// The five biomes as the menus name them, twenty campaign levels each.

#include <array>
#include <string_view>

namespace snaptongue::content {

inline constexpr int kBiomes = 5;
inline constexpr int kLevelsPerBiome = 20;
inline constexpr std::array<std::string_view, kBiomes> kBiomeNames = {
    "The Pond", "The Heights", "The Frost", "The Desert", "The Town"};

constexpr int FirstLevelOfBiome(int biome) {
    return kLevelsPerBiome * (biome - 1) + 1;
}

}  // namespace snaptongue::content
