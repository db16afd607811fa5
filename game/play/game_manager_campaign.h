#pragma once
// The play controller of the campaign scene. When the scene starts it reads the saved current
// level, loads its biome and time of day, and lets the level's bugs in. Once all have arrived
// play starts with the throw allowance (the weights of the counted bugs plus the level's bonus)
// and the two star thresholds fixed. Every frame it reads the pointer and, with the tongue at
// rest, judges the level: won when every counted bug is eaten, lost when no throws are left.

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/play/campaign_levels.h"
#include "game/play/game_manager.h"

namespace snaptongue {

class CanvasSlider;

class GameManager_Campaign : public GameManager {
  public:
    enum class PlayState { spawning, playing, won, lost };

    engine::Ref<CanvasSlider> beastiaryPopupSlider;  // while it shows, touches are ignored

    void Start() override;
    void Update() override;

    PlayState State() const;
    // The stars of a won level; 0 otherwise.
    int StarsWon() const;

  protected:
    void LevelWon() override;
    void OutOfThrows() override;

  private:
    void ResetGameLevel();
    void BackgroundSceneLoad(int biome);
    void LoadBugsIntoScene();
    void LoadLevelBackground(const LevelBackground& background);
    engine::Routine RefreshDisplay();
    void CheckForFingerInput();
    bool AllFamiliesSpawned() const;
};

}  // namespace snaptongue
