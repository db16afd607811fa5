#pragma once
// The play controller of the timer mode: an endless game against a clock that starts at 15
// seconds with three bugs. Every bug eaten is replaced at once by one chosen by the running
// spawn total, and adds a little time; one more bug is kept alive after every twenty spawns,
// and a kill adds less the more bugs there are. When the clock runs out the number of bugs
// eaten is the result: a new best is saved, anything else costs a life.

#include "engine/core/ref.h"
#include "game/play/game_manager.h"

namespace snaptongue {

class Timer;
class WaveScoreDisplayer;

class GameManager_Hangry : public GameManager {
  public:
    enum class PlayState { playing, won, lost };

    static constexpr float kStartSeconds = 15;

    engine::Ref<Timer> timer;
    engine::Ref<WaveScoreDisplayer> waveScoreDisplayer;
    // The daily challenge's game (game/play/daily_challenge.h): its end takes no life, saves
    // no best, adds no lifetime kills and checks no achievement.
    bool dailyChallenge = false;

    void Start() override;
    void Update() override;

    // Called by every counted bug eaten in this scene, once its kill is counted.
    void ReplaceEatenBug() override { SpawnNewBug(); }
    // The bugs call in no others: every bug eaten is replaced instead.
    bool AdmitsCalledInBugs() const override { return false; }
    void SpawnNewBug();
    // The saved timer-mode biome, by day, at sunset or at sunrise (never at night).
    void BackgroundLoad();

    PlayState State() const;
    // The bugs eaten as the game judged them when its clock ran out (a bug caught after the end
    // does not change it); 0 while it plays.
    int Result() const { return result; }
    int MaxNumBugsAllowed() const { return maxNumBugsAllowed; }
    float HangryTimerAdd() const { return hangryTimerAdd; }

  protected:
    // Throws are neither counted nor limited here.
    bool CountsThrows() const override { return false; }
    // Judged by the clock, tongue at rest or not: when it runs out the result is the kills.
    void CheckForLevelOver() override;

  private:
    void AddAppropriateSecondsToTimer();
    void SpawnBossBug();
    void SpawnRandomPowerupBug();
    void SpawnRandomStrongBug();
    void SpawnRandomMoth();
    void SpawnRandomNormalBug();
    // A first-meeting card or a message is in view.
    bool CardUp() const;
    void RefreshCorners();

    int maxNumBugsAllowed = 3;
    float hangryTimerAdd = 1.0f;
    bool newHighScore = false;  // how the game ended
    int result = 0;
};

}  // namespace snaptongue
