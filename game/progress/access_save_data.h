#pragma once
// The save service: the only way to read or change progress. Reads answer from the shared copy;
// every change reads the file afresh, changes the working copy and writes the whole record back
// before it returns.

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/progress/save_notices.h"
#include "game/save/save_data.h"
#include "game/save/save_file_system.h"
#include "game/save/save_store.h"

namespace snaptongue {

class SaveMessages;
class SceneFlow;

// What outlives a scene: the shared copy of the record and what is known about the file.
struct SharedSaveState {
    SaveData localSaveData;
    bool loadedLocalSaveData = false;
    std::string savePath;  // the file the shared copy was read from or written to
    // The shared copy holds changes the file does not have yet (a failed write or a batch).
    bool unsavedChanges = false;
    // The save's name holds what must not be written over: a file that could not be read (or
    // a damaged one that could not be kept aside), a folder, a device, a link loop.
    bool fileUnreadable = false;
    std::string unreadableReason;  // why, for the player
    int batchDepth = 0;
    SaveNotices notices;  // for the player, until a scene's message popup shows them
};

class AccessSaveData : public engine::Component {
  public:
    engine::Ref<SaveMessages> notificationPopup;  // the scene's message popup
    engine::Ref<SceneFlow> levelManager;          // the scene's level manager
    bool test_IAP = false;
    bool test_Trophy = false;

    static constexpr int max_life_count_regular = 3;

    // The folder of the save file: the engine's persistent data folder unless set.
    std::string dataFolder;
    SaveFileSystem* files = nullptr;  // null: the real file system (tests put faults in here)

    void Start() override;

    SaveData GetSaveData();
    void UpdateSaveData(const SaveData& record);
    // Runs several changing operations as one change of the file: each still reads and changes
    // the record, but the file is written once, at the end, so a crash keeps all of them or
    // none (an award with its reward, stars with the star bank). Changes together may nest.
    template <typename Changes>
    void ChangeTogether(Changes&& changes) {
        ++shared_.batchDepth;
        changes();
        EndBatch();
    }
    void ResetAllSaveData();
    void ResetHelpScreens();

    // Tutorial completion.
    void SetTutorialComplete_Campaign(bool setTo);
    bool GetTutorialComplete_Campaign() const;
    void SetTutorialComplete_Timer_Tap(bool setTo);
    bool GetTutorialComplete_Timer_Tap() const;
    void SetTutorialComplete_Timer_Throw(bool setTo);
    bool GetTutorialComplete_Timer_Throw() const;

    // Lives and their refill clock.
    int GetLifeCountRegular() const;
    int GetMaxRegularCount() const { return max_life_count_regular; }
    DateTime GetLifeResetTimeStamp() const;
    void IncrementLifeCounts(int regular);
    void SecretLifeAdderOverride(int regular);
    void VerifyIfLivesReset();
    std::string GetLifeRefreshDifference();

    // Stars, bank and power-ups.
    void AddStarBank(int count);
    int GetStarBank() const;
    void AddPowerUp_Hangry(int count);
    int GetPowerUp_Hangry() const;
    void AddPowerUp_Freeze(int count);
    int GetPowerUp_Freeze() const;
    void AddPowerUp_Swollen(int count);
    int GetPowerUp_Swollen() const;
    void SetStars(int level, int starCount);
    int GetStars(int level) const;
    int GetLifetimeStars() const;
    void AddStarsHangry(int starCount);

    // Levels, timer mode and input method.
    int GetCurrentLevel() const;
    void SetCurrentLevel(int level);
    int GetNextLevel() const;
    void SetHighestHangryWave(int wave);
    int GetHighestHangryWave() const;
    void SetHangryBiome(int biomeIn);
    int GetHangryBiome() const;
    void SetClickMethod(bool methodIn);
    bool GetClickMethod() const;
    void IncrementBugKills(int killCount);
    int GetBugKills() const;

    // First-meeting flags (asking consumes them), achievements and trophies.
    bool NeedBugTutorial(int selection);
    bool NeedBiomeTransition(int selection);
    void ResetCutSceneButtonONLY(int level);
    bool GetAchievementWon(int selection) const;
    void SetAchievementWon(int selection);
    bool GetTrophy(int selection) const;
    void SetTrophy(int selection, bool won);

    // The wall clock as UTC ticks: what the life clock is reckoned against.
    int64_t Now() const;
    // The shared copy as it stands (tests and tools).
    static const SaveData& SharedCopy() { return shared_.localSaveData; }

  private:
    friend void ResetProcessState();
    static void ForgetSharedCopy() { shared_ = SharedSaveState{}; }
    static inline SharedSaveState shared_;

    template <typename Change>
    void ChangeCycle(Change&& change);
    // The end of ChangeTogether: the outermost writes what its changes left unsaved.
    void EndBatch();
    // Range check for the direct array accesses; logs and answers false when out of range.
    bool InRange(const char* operation, int index, int size) const;

    void StartLifeRefreshTimer();
    void ApplyLivesGained();

    SaveData NewRecord();
    void CreateFile();
    void LoadMissingFile(SaveStore& store);
    void RecoverFromDamagedFile(SaveStore& store, const SaveStore::ReadResult& read);
    bool Salvage(const SaveStore::ReadResult& read, std::string& recovered);
    void KeepFileUnwritten(const std::string& reason);
    // After a reset the player asked for, the backup follows the smaller record too.
    void RefreshBackup(bool evenWithLessProgress = false);
    void CheckToDisplayNotificationTestWarning();
    // Shows what the player must hear about the save on the scene's message popup, if it has
    // one; otherwise it waits for the next scene that does.
    void TellPlayer();
    void InitBug_Tutorial();
    void InitTrophy();
    void InitAchievements();
    void InitCutScenes();

    SaveFileSystem& Files();

    SaveData saveData;
    std::string savePath;
    DateTime currentDateTime;
    int64_t lifeRefreshDifference = 0;  // ticks
    int resetLivesAfterThisManyMinutes = 30;
};

}  // namespace snaptongue
