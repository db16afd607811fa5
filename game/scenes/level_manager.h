#pragma once
// The one way the game moves between scenes: LoadLevel shows the loading image, fades the
// music in for every scene that is no play scene, logs and asks the engine for the scene. A
// scene the game does not have is logged and the player stays where they are.

#include <string>

#include "engine/core/ref.h"
#include "game/flow/scene_flow.h"

namespace snaptongue {

class AccessSaveData;
class MusicPlayer;
class Popup_LoadImage;

class LevelManager : public SceneFlow {
  public:
    engine::Ref<Popup_LoadImage> popup_LoadImage;  // may be absent
    engine::Ref<MusicPlayer> musicPlayer;          // filled at every load
    engine::Ref<AccessSaveData> accessSaveData;    // filled by LevelSelectCanvas_Load

    void LoadLevel(const std::string& name) override;
    // The level-select page that fits the player's progress.
    void LevelSelectCanvas_Load();
    void QuitRequest(const std::string& name);
    std::string CurrentLevelName() const override;

    // The page for a campaign level, and for a saved biome number.
    static std::string LevelSelectPageForLevel(int level);
    static std::string LevelSelectPageForBiome(int biome);
};

}  // namespace snaptongue
