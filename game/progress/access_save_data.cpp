/*
 * Keeps the player's record in memory and on disk, with a backup beside the save file. The shared
 * copy serves every instance and outlives the scenes, while saveData is one instance's working
 * copy. A change reads the record into saveData, edits it and hands it to UpdateSaveData, which
 * publishes it to the shared copy and then tries to write the file. The flags unsavedChanges and
 * fileUnreadable and the batch depth decide which copy is current and whether writing is allowed.
 * Start has to run first, because it sets the folder and path and does the first load.
 */
#include "game/progress/access_save_data.h"

#include <chrono>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/flow/scene_flow.h"
#include "game/flow/scene_names.h"
#include "game/progress/life_clock_text.h"
#include "game/progress/life_refill.h"
#include "game/progress/save_messages.h"
#include "game/save/progress_lost.h"
#include "game/save/saturating.h"
#include "game/save/save_codec.h"

namespace snaptongue {
namespace {

constexpr const char* kDamagedHeader = "Saved progress damaged";

// The name without its folder: the popup has room for little.
std::string FileName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// A file system set in files replaces the real one; the default is created once and shared by all
// instances.
SaveFileSystem& AccessSaveData::Files() {
    static PosixSaveFileSystem posix;
    return files ? *files : posix;
}

// UTC time in ticks of 100 ns, which is why the nanoseconds are divided by 100: one second is
// 10,000,000 ticks. It can be compared directly with ToUtcTicks.
int64_t AccessSaveData::Now() const {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<nanoseconds>(engine().clock().Now().time_since_epoch());
    return DateTime::kUnixEpochTicks + sinceEpoch.count() / 100;
}

void AccessSaveData::Start() {
    resetLivesAfterThisManyMinutes = 30;
    if (dataFolder.empty()) dataFolder = engine().dataPath().string();
    savePath = dataFolder + "/" + SaveStore::kFileName;
    log().Info("savePath: " + savePath);
    CheckToDisplayNotificationTestWarning();
    // Only the first instance in the process loads the file and renews the backup; later ones find
    // the shared copy in place. The backup therefore holds the progress as it stood when the game
    // started, not after each change.
    if (!shared_.loadedLocalSaveData) {
        shared_.localSaveData = GetSaveData();
        shared_.loadedLocalSaveData = true;
        shared_.savePath = savePath;
        RefreshBackup();
    }
    // Comes after loading, so that notices queued by a recovery or by the backup check are shown
    // at once if there is a popup.
    TellPlayer();
}

void AccessSaveData::TellPlayer() {
    // Without a popup in the scene the notices stay queued, and a later call, perhaps from another
    // scene's Start, can show them.
    if (!shared_.notices.Waiting()) return;
    SaveMessages* popup = notificationPopup.get();
    if (!popup) popup = FindObjectOfType<SaveMessages>();
    if (popup) shared_.notices.ShowOn(*popup);
}

void AccessSaveData::CheckToDisplayNotificationTestWarning() {
    SaveMessages* popup = notificationPopup.get();
    SceneFlow* manager = levelManager.get();
    if (!popup || !manager) return;
    const std::string scene = manager->CurrentLevelName();
    if ((test_IAP && scene == scene::kStart) || (test_Trophy && scene == scene::kTrophy)) {
        popup->TestVersionWarning();
    }
}

// Brings saveData up to date and returns a copy of it. Callers in this class mostly ignore the
// return value and go on with saveData. This is more than a read: a missing or damaged file is
// dealt with here, which may write a new one.
SaveData AccessSaveData::GetSaveData() {
    // The file is behind the shared copy (a failed write, or a batch of changes): reading it
    // would drop those changes, so the shared copy stands in for it until the next write.
    // Not so while the file could not be read: then it may hold progress the shared copy lacks.
    if (shared_.unsavedChanges && shared_.loadedLocalSaveData && !shared_.fileUnreadable) {
        saveData = shared_.localSaveData;
        return saveData;
    }
    SaveStore store(dataFolder, Files());
    const SaveStore::ReadResult read = store.Read();
    if (read.status == SaveStore::ReadStatus::Missing) {
        LoadMissingFile(store);
        return saveData;
    }
    log().Info("save data file EXISTS");
    switch (read.status) {
        case SaveStore::ReadStatus::Good:
            saveData = read.data;
            // A good read lifts the block on writing, so a file that was unreadable for a while is
            // saved to again from the next change on.
            shared_.fileUnreadable = false;
            break;
        case SaveStore::ReadStatus::Damaged:
            RecoverFromDamagedFile(store, read);
            break;
        default:
            // Perhaps only for now: keep the file, and do not write over it.
            log().Error("Could not read the save file: " + read.problem);
            KeepFileUnwritten(read.problem);
            // The session's own progress comes first, then the backup, then a new record. Nothing
            // is written on this path, so the file stays as it is whichever is chosen.
            if (shared_.loadedLocalSaveData) {
                saveData = shared_.localSaveData;
            } else if (std::optional<SaveData> backup = store.ReadBackup()) {
                saveData = *backup;
            } else {
                saveData = NewRecord();
            }
            break;
    }
    return saveData;
}

void AccessSaveData::LoadMissingFile(SaveStore& store) {
    // With no file there is nothing left to protect. If the flag stayed set, the UpdateSaveData
    // calls below would refuse to write.
    shared_.fileUnreadable = false;
    // The paths must match: a shared copy loaded from another folder is not this folder's progress
    // and must not end up in it.
    if (shared_.loadedLocalSaveData && shared_.savePath == savePath) {
        // Deleted, or its folder emptied, while the game runs: the progress is this session's.
        log().Warning("The save file " + savePath +
                      " is gone; this session's progress is written to it again");
        // Only fills saveData; the file comes back with the next UpdateSaveData.
        saveData = shared_.localSaveData;
        return;
    }
    if (std::optional<SaveData> backup = store.ReadBackup()) {
        log().Warning("save data file MISSING; progress restored from the backup " +
                      store.BackupPath());
        saveData = *backup;
        // Queued before the write, because UpdateSaveData ends by showing the waiting notices.
        shared_.notices.Add("Saved progress restored",
                            "Your save file was missing. Your progress was restored from its "
                            "backup, made when the game last started.");
        UpdateSaveData(saveData);
        return;
    }
    log().Info("save data file NEW");
    log().Info("savePath: " + savePath);
    saveData = NewRecord();
    CreateFile();
}

// Builds a first-time record in saveData. The Init helpers also copy it over the shared copy, so
// call this only while no session progress is loaded; the callers test loadedLocalSaveData first.
SaveData AccessSaveData::NewRecord() {
    saveData = SaveData{};
    InitTrophy();
    InitBug_Tutorial();
    InitCutScenes();
    return saveData;
}

void AccessSaveData::CreateFile() {
    UpdateSaveData(saveData);
}

// Decodes the damaged bytes over a new record, so that a value the file lacks keeps its starting
// value. On false, saveData is already that new record and recovered is untouched; the caller then
// has to choose another source for saveData.
bool AccessSaveData::Salvage(const SaveStore::ReadResult& read, std::string& recovered) {
    DecodedSave salvaged;
    salvaged.data = NewRecord();  // what stands after the values the file has
    std::vector<ResizedArray> resized;
    SaveDecodeError error;
    if (!SalvageSaveData(read.bytes, salvaged, resized, error)) return false;
    saveData = salvaged.data;
    recovered = DescribeSalvage(resized);
    return true;
}

// Moves the damaged file out of the way before anything can be written in its place, then picks
// the best source left: this session's progress, what the bytes still yield, the backup, or a new
// record. Salvage works on the bytes already read, so the move does not affect it.
void AccessSaveData::RecoverFromDamagedFile(SaveStore& store, const SaveStore::ReadResult& read) {
    std::string error;
    const std::optional<std::string> aside = store.SetAside(error);
    std::string message = "Save file damaged (" + read.problem + "); ";
    message += aside ? "kept aside as " + *aside : "could not keep it aside: " + error;
    std::string header = kDamagedHeader;
    std::string told;
    std::string recovered;
    // The session's copy is at least as recent as the backup made at the start, and taking it
    // first also keeps Salvage and NewRecord from overwriting it.
    if (shared_.loadedLocalSaveData) {
        saveData = shared_.localSaveData;
        message += "; progress kept from this session";
        told = "Your save file was damaged. Your progress from this session is kept.";
    } else if (Salvage(read, recovered)) {
        message +=
            "; progress recovered from a file with other array lengths, all but " + recovered;
        header = "Saved progress recovered";
        told =
            "Your save came from another version of the game. Everything was recovered "
            "except " +
            recovered + ".";
    } else if (std::optional<SaveData> backup = store.ReadBackup()) {
        saveData = *backup;
        message += "; progress restored from the backup";
        told =
            "Your save file was damaged. Your progress was restored from its backup, made "
            "when the game last started.";
    } else {
        saveData = NewRecord();
        message += "; no backup, a new save was started";
        told = "Your save file was damaged and there is no backup: a new game was started.";
    }
    log().Error(message);
    if (!aside) {
        // The damaged file is still in place; replacing it would lose the only copy.
        KeepFileUnwritten("the damaged save file could not be kept aside: " + error);
        shared_.notices.NotSaved(header, told +
                                             " It could not be moved aside, so it stays as it "
                                             "is and progress is not saved for now.");
        return;
    }
    shared_.notices.Add(header, told + " The old file was kept as " + FileName(*aside) + ".");
    UpdateSaveData(saveData);
}

// Blocks writing until a later read finds the file good or missing. The reason is kept because
// UpdateSaveData repeats it to the player when it has to refuse a change.
void AccessSaveData::KeepFileUnwritten(const std::string& reason) {
    shared_.fileUnreadable = true;
    shared_.unreadableReason = reason;
}

// Copies the shared record to the backup if the two differ. Pass true after a deliberate reset:
// progress is then meant to shrink, and the check for lost progress would keep the old backup
// aside and tell the player about it.
void AccessSaveData::RefreshBackup(bool evenWithLessProgress) {
    // Until the main file holds the shared record, the backup may be the only sound copy on disk,
    // so it is left alone. Callers therefore have to write first and refresh afterwards.
    if (shared_.unsavedChanges || shared_.fileUnreadable) return;
    SaveStore store(dataFolder, Files());
    const std::optional<SaveData> backup = store.ReadBackup();
    // A missing backup compares unequal to any record, so it is created below; an identical one
    // costs no write.
    if (backup == shared_.localSaveData) return;
    if (backup && !evenWithLessProgress) {
        // The file lost progress behind the game's back: the backup may be all that has it,
        // so it is kept under a name of its own before a new one is made.
        const std::string lost = ProgressLost(shared_.localSaveData, *backup, "the backup");
        if (!lost.empty()) {
            std::string error;
            const std::optional<std::string> kept = store.KeepBackupAside(error);
            log().Warning("The save file has less progress than its backup (" + lost + "); " +
                          (kept ? "the backup was kept as " + *kept
                                : "the backup is left as it is: " + error));
            // If the richer backup could not be set aside, overwriting it would destroy progress
            // found nowhere else, so the refresh is given up.
            if (!kept) return;
            shared_.notices.Add("Saved progress",
                                "Your save file has less progress than its backup (" + lost +
                                    "). That backup was kept as " + FileName(*kept) + ".");
        }
    }
    std::string error;
    // A failure is only logged, since the save file itself already holds this record.
    if (!store.WriteBackup(shared_.localSaveData, error)) {
        log().Warning("Could not refresh the save backup: " + error);
    }
}

// Publishes the record to the shared copy first and then tries to write it. The getters thus see
// the change even when the write is postponed by a batch, refused for an unreadable file, or
// fails.
void AccessSaveData::UpdateSaveData(const SaveData& record) {
    shared_.localSaveData = record;
    shared_.loadedLocalSaveData = true;
    shared_.savePath = savePath;
    // Set before any of the early returns and cleared only after a successful write. While it is
    // set, GetSaveData normally works from the shared copy, so the next change carries the
    // unwritten ones along.
    shared_.unsavedChanges = true;
    // Inside a batch the change stays in memory; EndBatch makes the write.
    if (shared_.batchDepth > 0) return;
    if (shared_.fileUnreadable) {
        log().Error("Progress not saved: the save file could not be read and is kept as it is");
        shared_.notices.NotSaved(shared_.unreadableReason + "; the file is kept as it is");
        TellPlayer();
        return;
    }
    std::string error;
    SaveStore store(dataFolder, Files());
    if (!store.Write(record, error)) {
        log().Error("Progress not saved, will try again at the next change: " + error);
        shared_.notices.NotSaved(error);
        TellPlayer();
        return;
    }
    shared_.unsavedChanges = false;
    shared_.notices.Saved();
    TellPlayer();
}

// One whole read, change and write; the record is written even if the change leaves it as it was.
// The change must not start another cycle, because the inner GetSaveData would load over the
// half-edited saveData.
template <typename Change>
void AccessSaveData::ChangeCycle(Change&& change) {
    GetSaveData();
    change(saveData);
    UpdateSaveData(saveData);
}

void AccessSaveData::EndBatch() {
    // Batches nest: going from depth 2 to 1 writes nothing, and going from 1 to 0 makes the one
    // write. A batch that leaves nothing unsaved makes none.
    if (--shared_.batchDepth == 0 && shared_.unsavedChanges) UpdateSaveData(shared_.localSaveData);
}

bool AccessSaveData::InRange(const char* operation, int index, int size) const {
    // Valid indexes run from 0 to size - 1, so an index equal to size is refused.
    if (index >= 0 && index < size) return true;
    log().Warning(std::string(operation) + ": index " + std::to_string(index) +
                  " is out of range, nothing changed");
    return false;
}

void AccessSaveData::ResetAllSaveData() {
    saveData = SaveData{};
    InitBug_Tutorial();
    InitTrophy();
    InitAchievements();
    InitCutScenes();
    shared_.localSaveData = saveData;
    UpdateSaveData(saveData);
    // Without this the backup would still hold the old progress, and a missing save file would
    // bring it back at the next start. It has to follow the write, since RefreshBackup does
    // nothing while changes are unsaved.
    RefreshBackup(true);
    if (SceneFlow* manager = levelManager.get()) manager->LoadLevel(scene::kLoadSplash);
}

void AccessSaveData::ResetHelpScreens() {
    ChangeCycle([](SaveData& d) {
        d.tutorialComplete_Campaign = false;
        d.tutorialComplete_Timer_Tap = false;
        d.tutorialComplete_Timer_Throw = false;
    });
    RefreshBackup(true);
}

// True means the card has still to be shown; NeedBugTutorial turns it off. Like the other Init
// helpers this changes only the two copies in memory, and the file follows when the caller passes
// the record to UpdateSaveData.
void AccessSaveData::InitBug_Tutorial() {
    log().Info("Bug tutorials initialized");
    saveData.bug_Tutorial.fill(true);
    shared_.localSaveData = saveData;
}

void AccessSaveData::InitTrophy() {
    // In trophy test mode a fresh record starts with every trophy won, otherwise with none.
    saveData.trophyWon.fill(test_Trophy);
    shared_.localSaveData = saveData;
}

void AccessSaveData::InitAchievements() {
    log().Info("Achievements initialized");
    saveData.achievementWon.fill(false);
    shared_.localSaveData = saveData;
}

void AccessSaveData::InitCutScenes() {
    log().Info("Cut Scenes initialized");
    saveData.showBiomeTransition.fill(true);
    shared_.localSaveData = saveData;
}

// Tutorial completion.

void AccessSaveData::SetTutorialComplete_Campaign(bool setTo) {
    ChangeCycle([&](SaveData& d) { d.tutorialComplete_Campaign = setTo; });
}
// The getters read the shared copy and never the file, so they also show changes that are still in
// a batch or could not be written.
bool AccessSaveData::GetTutorialComplete_Campaign() const {
    return shared_.localSaveData.tutorialComplete_Campaign;
}
void AccessSaveData::SetTutorialComplete_Timer_Tap(bool setTo) {
    ChangeCycle([&](SaveData& d) { d.tutorialComplete_Timer_Tap = setTo; });
}
bool AccessSaveData::GetTutorialComplete_Timer_Tap() const {
    return shared_.localSaveData.tutorialComplete_Timer_Tap;
}
void AccessSaveData::SetTutorialComplete_Timer_Throw(bool setTo) {
    ChangeCycle([&](SaveData& d) { d.tutorialComplete_Timer_Throw = setTo; });
}
bool AccessSaveData::GetTutorialComplete_Timer_Throw() const {
    return shared_.localSaveData.tutorialComplete_Timer_Throw;
}

// Lives.

int AccessSaveData::GetLifeCountRegular() const {
    return shared_.localSaveData.life_count_regular;
}

DateTime AccessSaveData::GetLifeResetTimeStamp() const {
    return shared_.localSaveData.lifeResetTimeStamp;
}

// Adds or takes lives. With a maximum of 5, adding 3 to 4 lives gives 7, while adding 3 to 5
// leaves 5. A negative amount is applied whatever the count, which is how a life is taken.
void AccessSaveData::IncrementLifeCounts(int regular) {
    log().Info("Increment life coins: " + std::to_string(regular));
    GetSaveData();
    // A positive amount is refused at the maximum, otherwise added whole.
    if (regular <= 0 || shared_.localSaveData.life_count_regular < max_life_count_regular) {
        saveData.life_count_regular = SaturatingAdd(saveData.life_count_regular, regular);
    }
    ApplyLivesGained();
}

void AccessSaveData::SecretLifeAdderOverride(int regular) {
    log().Info("Increment life coins OVERRIDE ABOVE MAX: " + std::to_string(regular));
    GetSaveData();
    // The maximum is not consulted here. Zero or a negative amount leaves the count alone, though
    // the record is still saved.
    if (regular > 0) {
        saveData.life_count_regular = SaturatingAdd(saveData.life_count_regular, regular);
    }
    ApplyLivesGained();
}

void AccessSaveData::ApplyLivesGained() {
    if (saveData.life_count_regular >= max_life_count_regular) {
        // At the maximum the stamp is set to now, which stops a running clock. The next life lost
        // then starts a full period instead of inheriting the rest of an old one.
        saveData.lifeResetTimeStamp = DateTime::LocalFromUtcTicks(Now());
    }
    // The lives and the clock they start are one change: a life taken without its clock
    // would come back at once after a crash.
    ChangeTogether([&] {
        UpdateSaveData(saveData);
        if (saveData.life_count_regular < max_life_count_regular) StartLifeRefreshTimer();
    });
}

void AccessSaveData::StartLifeRefreshTimer() {
    // A clock already running (a stamp in the future) keeps its due time.
    if (saveData.lifeResetTimeStamp.ToUtcTicks() < Now()) {
        saveData.lifeResetTimeStamp = DateTime::LocalFromUtcTicks(
            Now() + resetLivesAfterThisManyMinutes * DateTime::kTicksPerMinute);
    }
    UpdateSaveData(saveData);
}

void AccessSaveData::VerifyIfLivesReset() {
    GetSaveData();
    // Every due life in one write, however many periods have passed.
    const LivesDue due = CreditDueLives(
        saveData.life_count_regular, saveData.lifeResetTimeStamp.ToUtcTicks(), Now(),
        resetLivesAfterThisManyMinutes * DateTime::kTicksPerMinute, max_life_count_regular,
        shared_.localSaveData.life_count_regular < max_life_count_regular);
    // With nothing due there is no write, so checking often does not wear on the file.
    if (!due.changed) return;
    saveData.life_count_regular = due.lives;
    // From the previous due time, not from now: the clock keeps its phase.
    if (due.stampMoved) saveData.lifeResetTimeStamp = DateTime::LocalFromUtcTicks(due.stampTicks);
    UpdateSaveData(saveData);
}

std::string AccessSaveData::GetLifeRefreshDifference() {
    currentDateTime = DateTime::LocalFromUtcTicks(Now());
    const int64_t due = shared_.localSaveData.lifeResetTimeStamp.ToUtcTicks();
    // Empty text means that no clock is running or that the life is already due;
    // VerifyIfLivesReset is what credits it.
    if (Now() >= due) return "";
    lifeRefreshDifference = due - Now();
    return FormatTimeSpan(lifeRefreshDifference);
}

// Stars, bank and power-ups.

void AccessSaveData::AddStarBank(int count) {
    // The sum stops at the limits of int: adding 1 to 2147483647 leaves it there instead of
    // wrapping to a negative bank.
    ChangeCycle([&](SaveData& d) { d.starBank = SaturatingAdd(d.starBank, count); });
}
int AccessSaveData::GetStarBank() const {
    return shared_.localSaveData.starBank;
}
void AccessSaveData::AddPowerUp_Hangry(int count) {
    ChangeCycle([&](SaveData& d) { d.powerUp_Hangry = SaturatingAdd(d.powerUp_Hangry, count); });
}
int AccessSaveData::GetPowerUp_Hangry() const {
    return shared_.localSaveData.powerUp_Hangry;
}
void AccessSaveData::AddPowerUp_Freeze(int count) {
    ChangeCycle([&](SaveData& d) { d.powerUp_Freeze = SaturatingAdd(d.powerUp_Freeze, count); });
}
int AccessSaveData::GetPowerUp_Freeze() const {
    return shared_.localSaveData.powerUp_Freeze;
}
void AccessSaveData::AddPowerUp_Swollen(int count) {
    ChangeCycle([&](SaveData& d) { d.powerUp_Swollen = SaturatingAdd(d.powerUp_Swollen, count); });
}
int AccessSaveData::GetPowerUp_Swollen() const {
    return shared_.localSaveData.powerUp_Swollen;
}

void AccessSaveData::SetStars(int level, int starCount) {
    if (!InRange("SetStars", level, SaveData::kLevelSlots)) return;
    // The new count replaces the old one even when it is lower; keeping a best result is up to the
    // caller.
    ChangeCycle([&](SaveData& d) { d.stars_per_level[level] = starCount; });
}
int AccessSaveData::GetStars(int level) const {
    if (!InRange("GetStars", level, SaveData::kLevelSlots)) return 0;
    return shared_.localSaveData.stars_per_level[level];
}

int AccessSaveData::GetLifetimeStars() const {
    const auto& stars = shared_.localSaveData.stars_per_level;
    // Index 0 is the campaign tutorial, which does not count.
    return SaturatingSum(std::span(stars).subspan(1));
}

void AccessSaveData::AddStarsHangry(int starCount) {
    ChangeCycle([&](SaveData& d) {
        d.stars_hangry_lifetime = SaturatingAdd(d.stars_hangry_lifetime, starCount);
    });
}

// Levels, timer mode and input method.

int AccessSaveData::GetCurrentLevel() const {
    return shared_.localSaveData.current_level;
}
void AccessSaveData::SetCurrentLevel(int level) {
    ChangeCycle([&](SaveData& d) { d.current_level = level; });
}

// Finds the first level without stars, counting from 1. With stars on 1 to 4 and on 6 it returns
// 5, because gaps come first. Zero means that no level is left, although 0 is also the tutorial's
// index.
int AccessSaveData::GetNextLevel() const {
    const auto& stars = shared_.localSaveData.stars_per_level;
    for (int level = 1; level < SaveData::kLevelSlots; ++level) {
        if (stars[level] == 0) return level;
    }
    log().Info("ERROR in AccessSaveData.GetNextLevel! - Array Location never found!");
    return 0;
}

void AccessSaveData::SetHighestHangryWave(int wave) {
    ChangeCycle([&](SaveData& d) { d.highestHangryWave = wave; });
}
int AccessSaveData::GetHighestHangryWave() const {
    return shared_.localSaveData.highestHangryWave;
}
void AccessSaveData::SetHangryBiome(int biomeIn) {
    ChangeCycle([&](SaveData& d) { d.biome = biomeIn; });
}
int AccessSaveData::GetHangryBiome() const {
    return shared_.localSaveData.biome;
}
void AccessSaveData::SetClickMethod(bool methodIn) {
    ChangeCycle([&](SaveData& d) { d.clickMethod = methodIn; });
}
bool AccessSaveData::GetClickMethod() const {
    return shared_.localSaveData.clickMethod;
}
void AccessSaveData::IncrementBugKills(int killCount) {
    ChangeCycle([&](SaveData& d) { d.bugKills = SaturatingAdd(d.bugKills, killCount); });
}
int AccessSaveData::GetBugKills() const {
    return shared_.localSaveData.bugKills;
}

// First-meeting flags, achievements and trophies.

bool AccessSaveData::NeedBugTutorial(int selection) {
    if (!InRange("NeedBugTutorial", selection, SaveData::kBugTutorialSlots)) return false;
    if (!shared_.localSaveData.bug_Tutorial[selection]) return false;
    ChangeCycle([&](SaveData& d) { d.bug_Tutorial[selection] = false; });
    return true;
}

// Works like NeedBugTutorial: a true answer clears the flag, so asking twice loses the transition.
bool AccessSaveData::NeedBiomeTransition(int selection) {
    if (!InRange("NeedBiomeTransition", selection, SaveData::kBiomeTransitionSlots)) return false;
    if (!shared_.localSaveData.showBiomeTransition[selection]) return false;
    ChangeCycle([&](SaveData& d) { d.showBiomeTransition[selection] = false; });
    return true;
}

void AccessSaveData::ResetCutSceneButtonONLY(int level) {
    // A hundred and one change cycles but one durable write (101 flushes would take seconds on
    // phone flash).
    ChangeTogether([&] {
        ChangeCycle([](SaveData& d) { d.showBiomeTransition.fill(true); });
        // For level 4 this gives levels 1 to 3 three stars and clears 4 to 100, so GetNextLevel
        // then returns 4. Inside the batch each cycle normally starts from the shared copy, which
        // holds the changes of the cycles before it.
        for (int l = 1; l <= 100; ++l) SetStars(l, l < level ? 3 : 0);
    });
    // Has to stay outside the batch: until the batch is written the changes count as unsaved and
    // the refresh would do nothing.
    RefreshBackup(true);
}

bool AccessSaveData::GetAchievementWon(int selection) const {
    if (!InRange("GetAchievementWon", selection, SaveData::kAchievementSlots)) return false;
    return shared_.localSaveData.achievementWon[selection];
}

void AccessSaveData::SetAchievementWon(int selection) {
    if (!InRange("SetAchievementWon", selection, SaveData::kAchievementSlots)) return;
    ChangeCycle([&](SaveData& d) { d.achievementWon[selection] = true; });
}

bool AccessSaveData::GetTrophy(int selection) const {
    // Test mode answers before the range check, so even an index outside the array gives true.
    if (test_Trophy) return true;
    if (!InRange("GetTrophy", selection, SaveData::kTrophySlots)) return false;
    return shared_.localSaveData.trophyWon[selection];
}

void AccessSaveData::SetTrophy(int selection, bool won) {
    if (!InRange("SetTrophy", selection, SaveData::kTrophySlots)) return;
    // Passing false takes a trophy back, unlike SetAchievementWon, which can only grant.
    ChangeCycle([&](SaveData& d) { d.trophyWon[selection] = won; });
}

}  // namespace snaptongue
