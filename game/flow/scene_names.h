#pragma once
// The names of the game's scenes, spelled here and nowhere else: the scene table builds each
// under its name, and the scene flow, the save service, the command line and the autoplayer
// load or recognise them by these.

#include <string>
#include <string_view>

namespace snaptongue::scene {

inline constexpr const char* kLoadSplash = "Load Splash";
inline constexpr const char* kStart = "Start";
inline constexpr const char* kTrophy = "Trophy";
inline constexpr const char* kAchievements = "Achievements";
inline constexpr const char* kLevelCampaign = "Level_Campaign";
inline constexpr const char* kLevelCampaignTutorial = "Level_Campaign_Tutorial";
inline constexpr const char* kLevelHangry = "Level_Hangry";
// The daily challenge: the timer mode on the day's seed (game/play/daily_challenge.h).
inline constexpr const char* kLevelHangryDaily = "Level_Hangry Daily";
inline constexpr const char* kLevelHangryTutorialThrow = "Level_Hangry_Tutorial Throw";
inline constexpr const char* kLevelHangryTutorialTap = "Level_Hangry_Tutorial Tap";
inline constexpr const char* kTransitionEndOfGame = "Transition end of game";
// Developer scenes.
inline constexpr const char* kBugZoo = "Bug Zoo";
inline constexpr const char* kSwarm = "Swarm";

// The level-select pages, one per biome, and the transitions after the first four biomes.
inline constexpr int kLevelSelectPages = 5;
inline constexpr int kBiomeTransitions = 4;
inline constexpr std::string_view kLevelSelectPrefix = "LevelSelectCanvas";
inline constexpr std::string_view kBiomeTransitionPrefix = "Transition Biome ";
// "LevelSelectCanvas1" to "LevelSelectCanvas5".
inline std::string LevelSelectPage(int biome) {
    return std::string(kLevelSelectPrefix) + std::to_string(biome);
}
// "Transition Biome 1" to "Transition Biome 4": after the biome of that number.
inline std::string BiomeTransition(int finishedBiome) {
    return std::string(kBiomeTransitionPrefix) + std::to_string(finishedBiome);
}

// The scenes a game is played in (the campaign, the timer mode, the tutorials, the zoo), as
// against the menus and cut scenes around them.
inline constexpr const char* kPlayScenes[] = {kLevelCampaign,
                                              kLevelCampaignTutorial,
                                              kLevelHangry,
                                              kLevelHangryDaily,
                                              kLevelHangryTutorialThrow,
                                              kLevelHangryTutorialTap,
                                              kBugZoo};
inline bool IsPlayScene(std::string_view name) {
    for (std::string_view play : kPlayScenes)
        if (name == play) return true;
    return false;
}

}  // namespace snaptongue::scene
