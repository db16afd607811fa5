#pragma once
// GameManager: the base of the play controllers (campaign, timer mode, tutorials). It holds the
// scene's services and one template of every bug kind, and gives the subclasses the spawn
// families (one bug per 0.1 s per family, counted into BugStats and weighed into the throw
// budget), the boss spawn, the first-meeting cards, the spawn points, the aim arrow, and the
// two endings with their delayed star sound and power-up hint. What each kind adds to a family
// is its row of the kind table (game/bugs/bug_kinds.h).

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/bugs/bug_field.h"
#include "game/bugs/bug_kind.h"
#include "game/bugs/bug_templates.h"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine

namespace snaptongue {

class AccessSaveData;
class AchievementUpdater;
class AudioSoundFX;
class BackgroundController;
class BankController;
class BugStats;
class CameraController;
class LeaderBoardManager;
class LevelCompleteCanvas;
class MusicPlayer;
class NotificationPopup;
class Popup_Beastiary;
class Popup_BossFight;
class PowerUpController;
class StarScoreDisplayer;
class Tongue;

// The play field of its bugs (BugField), and the holder of one template of every kind the
// families let in (BugTemplates).
class GameManager : public BugField, public BugTemplates {
  public:
    engine::Ref<AccessSaveData> accessSaveData;
    engine::Ref<Tongue> tongue;
    engine::Ref<BugStats> bugStats;
    engine::Ref<BackgroundController> backgroundController;
    engine::Ref<LeaderBoardManager> leaderBoardManager;
    engine::Ref<Popup_Beastiary> popupBeastiary;  // may be absent: no first-meeting cards
    engine::Ref<AchievementUpdater> achievementUpdater;
    engine::Ref<AudioSoundFX> audioSoundFX;
    engine::Ref<NotificationPopup> notificationPopUp;
    engine::Ref<PowerUpController> powerUpController;  // may be absent: no power-ups
    engine::Ref<CameraController> cameraController;    // may be absent: no shakes

    engine::Ref<engine::UIText> leftCornerText;
    engine::Ref<engine::UIText> rightCornerText;
    engine::Ref<engine::UIText> currentLevelText;
    engine::Ref<LevelCompleteCanvas> levelCompleteCanvas;
    engine::Ref<engine::UIImage> angleArrow;
    engine::Ref<engine::UIImage> angleArrowBottomBubble;
    engine::Ref<engine::UIImage> tapHereImage;  // for the aiming aid; not used here
    engine::Ref<engine::UIImage> crosshairs;
    engine::Ref<Popup_BossFight> bossFightPopup;
    engine::Ref<BankController> bankController;  // may be absent: the tutorials have no bank
    engine::Ref<StarScoreDisplayer> starScoreDisplayer;  // may be absent: no star read-out

    int CurrentLevel() const { return currentLevel; }
    int TongueAttempts() const { return tongueAttempts; }
    // The throw allowance, fixed when play starts; while the bugs come in, what it has grown to
    // so far.
    int Allowance() const;
    // The most throws that still earn 3 and 2 stars; fixed when play starts.
    int Score3Star() const { return score_3star; }
    int Score2Star() const { return score_2star; }

    // The field of the bugs it lets in: kills and spawns go to BugStats, sounds to the scene's
    // sound-effect player, shakes to its camera controller, power-ups to its power-up
    // controller (each skipped when the scene has none). No replacements, by default.
    void CountKill() override;
    void CountSpawn() override;
    void ReplaceEatenBug() override {}
    bool AdmitsCalledInBugs() const override { return true; }
    void PlayBugSound(BugKind kind) override;
    void ShakeCamera(float duration, float shakeFactor) override;
    float BugSpeedFactor() const override;
    void SwitchOn(PowerUp mode) override;
    Bug* Boss(BugKind kind) const override;

  protected:
    // The mode hooks. A mode's frame step reads the pointer (ReadFingerInput, which throws
    // through Throw), starts play with StartPlay once its bugs are in, and calls
    // CheckForLevelOver; the hooks say what differs.
    //
    // Throw: whether a throw counts against the allowance (the timer mode's do not).
    virtual bool CountsThrows() const { return true; }
    // Judge: by default, with play running and the tongue at rest (so a bug caught by the last
    // throw still counts), all counted bugs eaten is a win and no throws left a loss. The timer
    // mode judges by its clock instead.
    virtual void CheckForLevelOver();
    // Result: what the mode does with a win and with running out of throws.
    virtual void LevelWon() {}
    virtual void OutOfThrows() {}

    // Starts play: fixes the allowance (the weights of the counted bugs plus the bonus) and the
    // two star thresholds below it.
    void StartPlay();
    // Starts a throw if the touch is valid, and counts it when the mode counts throws.
    bool Throw();
    // Throws left: of the fixed allowance once play runs, of what it has grown to before.
    int ThrowsLeft() const;
    // The stars the throws used earn against the thresholds.
    int StarsForThrowsUsed() const;
    // The win's pay: the summary sound, the kills added to the lifetime count, the stars of
    // the throws used banked against those saved in `slot`, and the star read-out and sound.
    // Returns the stars.
    int PayStars(int slot);

    // The arrow, its bubble and the crosshairs show for the throw method only.
    void ShowHideAimer();
    void TurnOFFMusic();
    void Win_Level() { Win_Level("Score"); }
    void Win_Level(const std::string& inputText);
    // Takes a life; the power-up hint may follow a second later.
    void Fail_Level() { Fail_Level("Nope"); }
    void Fail_Level(const std::string& inputText);
    engine::Routine ShowPowerUpAfter1();
    // Every frame the finger is down: the arrow follows the tongue's pull angle.
    void FingerBeingPressed();
    // The play controllers' pointer step, every frame: FingerBeingPressed while the finger is
    // down, the throw on the frame it is released. True when a throw started.
    bool ReadFingerInput();
    engine::Vec2 RandomSpawnLocation();
    engine::Vec2 RandomSpawn_LR_Only();
    engine::Vec2 RandomSpawn_T_Only();

    // The spawn families. Each runs its first-meeting check (when there is a bestiary), then
    // lets its bugs in one every 0.1 s, the first inside this call; its flag is set 0.1 s after
    // its last bug, or at once when it has none.
    void Instantiate_normalBugs(int regular, int gnat, int mosq);
    void Instantiate_Powerup_Bugs(int hangry, int bee, int freeze, int gold);
    void Instantiate_Moths(int m_clown, int m_tarvel, int m_imperial);
    void Instantiate_strongBugs(int horse, int stink, int deer, int lady);
    // All at once, with the banner of the first boss asked for.
    void Instantiate_Boss_Bugs(int dragonFly, int DH, int rhino, int cicada, int queen);
    // The same by family, with the counts in its operation's parameter order.
    void LetFamilyIn(SpawnFamily family, std::span<const int> counts);
    // One of each kind named, all of one family, in one call of its operation.
    void LetIn(std::initializer_list<BugKind> kinds);
    bool& FamilyFlag(SpawnFamily family);
    // The template of a kind the play controllers let in (not a minion).
    const engine::Prefab& TemplateOf(BugKind kind) const;
    engine::Routine PlayStarsAfter1(int starsWon);

    // A copy of a template at a point, with no rotation, flying in this field.
    void CreateBug(const engine::Prefab& bugTemplate, engine::Vec2 at);

    bool normalBugsAllSpawned = false;
    bool powerBugsAllSpawned = false;
    bool mothBugsAllSpawned = false;
    bool strongBugsAllSpawned = false;
    bool bossBugsAllSpawned = false;
    bool gameStarted = false;  // play is running; both endings clear it
    bool gameOver = false;     // the level is decided (the subclasses' own)
    int currentLevel = 0;
    int minTongueHits = 0;  // the throw budget base: the weights of the counted bugs so far
    int tongueAttempts = 0;
    int bonusTongueAttempts = 0;
    int originalStartingTongueAttempts = 0;  // the allowance
    int score_3star = 0;
    int score_2star = 0;
    int lessThanTotal_3star = 0;
    int lessThanTotal_2star = 0;
    int newStarBankCount = 0;
    engine::Vec3 angle;  // the last rotation given to the arrow: (0, 0, θ)

  private:
    // A family's routine: its kinds in the order it lets them in; `counts` by parameter.
    engine::Routine LetBugsIn(SpawnFamily family, std::vector<int> counts);
    void LetBossesIn(std::span<const int> counts);
    // The family's first-meeting check, in parameter order.
    void ShowFirstMeetings(SpawnFamily family, std::span<const int> counts);
    engine::Vec2 EntryPointOf(EntryPoint entry);
    // Only the improvement over the stars saved in `slot` goes into the bank.
    void BankStars(int slot, int stars);
    // The level is decided: the aim arrow and the aiming aid go, and the bank closes, so that
    // the result panel stands alone over the field.
    void ClearFieldForTheResult();

    engine::Ref<MusicPlayer> musicPlayer;

    friend void ResetProcessState();
    // The power-up hint shows after the first failure of the process and every second one
    // after it, whichever mode failed. Outlives the scenes.
    static inline bool showAdPopUp = true;
};

}  // namespace snaptongue
