/*
 * Lets bugs into the field, follows the aiming finger and closes a level as won or lost. The named
 * family methods and LetIn all lead to LetFamilyIn, which starts a timed routine for an ordinary
 * family and handles bosses at once. Both paths add to minTongueHits and bugStats as they create
 * bugs, and raise the family's flag last. Both endings clear gameStarted and the aiming images
 * before the result panel opens.
 */
#include "game/play/game_manager.h"

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/uikit/ui_image.h"
#include "game/audio/audio_sound_fx.h"
#include "game/audio/music_player.h"
#include "game/bugs/bug.h"
#include "game/bugs/bug_kinds.h"
#include "game/bugs/field_edges.h"
#include "game/frog/tongue.h"
#include "game/play/bug_stats.h"
#include "game/progress/access_save_data.h"
#include "game/ui/level_complete_canvas.h"
#include "game/ui/notification_popup.h"
#include "game/ui/popup_beastiary.h"
#include "game/ui/popup_boss_fight.h"
#include "game/ui/power_up_bank.h"

namespace snaptongue {
namespace {

// Families run in separate routines, so several started together come in side by side, each at
// this pace.
constexpr float kSpawnInterval = 0.1f;
constexpr float kPowerUpHintDelay = 1.0f;
constexpr float kStarSoundDelay = 0.2f;

}  // namespace

void GameManager::ShowHideAimer() {
    const bool throwMethod = accessSaveData->GetClickMethod();
    for (const auto& image : {angleArrow, angleArrowBottomBubble, crosshairs}) {
        // FingerBeingPressed tests the arrow's flag, so with the throw method off the arrow
        // neither shows nor turns.
        if (image) image->enabled = throwMethod;
    }
}

void GameManager::TurnOFFMusic() {
    log().Info("Turning off music from within the GameManager");
    musicPlayer = FindObjectOfType<MusicPlayer>();
    if (musicPlayer) musicPlayer->StopMusicPlayer();
}

// Unlike ShowHideAimer, this hides the images whatever the throw method is.
void GameManager::ClearFieldForTheResult() {
    for (const auto& image : {angleArrow, angleArrowBottomBubble, crosshairs, tapHereImage}) {
        if (image) image->enabled = false;
    }
    if (bankController) bankController->CloseForTheEnd();
}

void GameManager::Win_Level(const std::string& inputText) {
    gameStarted = false;
    ClearFieldForTheResult();
    if (levelCompleteCanvas) levelCompleteCanvas->ActivateCompletionCanvas(inputText);
    log().Info("Current Level Won: " + std::to_string(currentLevel));
}

void GameManager::Fail_Level(const std::string& inputText) {
    // A life that came due since the last look is the player's before one is taken: otherwise
    // the loss would leave a life fewer and restart the refill clock.
    accessSaveData->VerifyIfLivesReset();
    accessSaveData->IncrementLifeCounts(-1);
    gameStarted = false;
    ClearFieldForTheResult();
    if (levelCompleteCanvas) levelCompleteCanvas->ActivateCompletionCanvas(inputText);
    StartRoutine(ShowPowerUpAfter1());
    log().Info("Current Level Fail: " + std::to_string(currentLevel));
}

engine::Routine GameManager::ShowPowerUpAfter1() {
    co_await engine::WaitSeconds{kPowerUpHintDelay};
    if (showAdPopUp && notificationPopUp) notificationPopUp->TryPowerUps();
    // Flipped even when no popup was there to show, so the alternation follows failures and not
    // hints shown. It comes after the wait, so the test above still sees the old value.
    showAdPopUp = !showAdPopUp;
}

engine::Routine GameManager::PlayStarsAfter1(int starsWon) {
    co_await engine::WaitSeconds{kStarSoundDelay};
    if (audioSoundFX) audioSoundFX->PlayStarFX(starsWon);
}

void GameManager::FingerBeingPressed() {
    const float theta = tongue->GetPullAngle();
    // The angle is kept even while the arrow is hidden; only turning the image needs it enabled
    // and the touch valid.
    angle = {0, 0, theta};
    if (angleArrow && angleArrow->enabled && tongue->IsScreenInputValid()) {
        angleArrow->transform().SetRotation(angle.z);
    }
}

bool GameManager::ReadFingerInput() {
    const engine::Input& pointer = input();
    if (pointer.PointerPressed() || pointer.PointerHeld()) {
        FingerBeingPressed();
        return false;
    }
    // Throw has effects of its own, so it must stay behind the release test: the short circuit
    // keeps it from running on idle frames.
    return pointer.PointerReleased() && Throw();
}

engine::Vec2 GameManager::RandomSpawnLocation() {
    return field::RandomEdgePoint(GameplayRandom()).at;
}

engine::Vec2 GameManager::RandomSpawn_LR_Only() {
    return field::RandomSidePoint(GameplayRandom()).at;
}

engine::Vec2 GameManager::RandomSpawn_T_Only() {
    return field::RandomTopPoint(GameplayRandom()).at;
}

engine::Vec2 GameManager::EntryPointOf(EntryPoint entry) {
    switch (entry) {
        case EntryPoint::Random:
            return RandomSpawnLocation();
        case EntryPoint::Side:
            return RandomSpawn_LR_Only();
        case EntryPoint::Top:
            return RandomSpawn_T_Only();
        case EntryPoint::LeftEdgeBand:
            return {field::kLeft, GameplayRandom().RandomReal(4, 8.5f)};
        case EntryPoint::LeftEdgeLanes:
            // Whole-number heights put these bugs in a few fixed lanes, while the band above
            // allows any height in its range.
            return {field::kLeft, static_cast<float>(GameplayRandom().RandomInt(4, 6))};
    }
    return {};
}

void GameManager::CreateBug(const engine::Prefab& bugTemplate, engine::Vec2 at) {
    engine::Entity* copy = Instantiate(bugTemplate, engine::Vec3(at, 0), 0);
    // The new bug reports to this manager through `field`, so a bug created by other means needs
    // the same assignment.
    if (auto* bug = copy->GetComponent<Bug>()) bug->field = this;
}

// The families: first-meeting checks in parameter order, spawns in the family's own order.

void GameManager::Instantiate_normalBugs(int regular, int gnat, int mosq) {
    // Position carries the meaning: {2, 0, 1} asks for two regular bugs, no gnat and one mosq,
    // whatever order the table lets them in.
    const int counts[] = {regular, gnat, mosq};
    LetFamilyIn(SpawnFamily::Normal, counts);
}

void GameManager::Instantiate_Powerup_Bugs(int hangry, int bee, int freeze, int gold) {
    const int counts[] = {hangry, bee, freeze, gold};
    LetFamilyIn(SpawnFamily::PowerUp, counts);
}

void GameManager::Instantiate_Moths(int m_clown, int m_tarvel, int m_imperial) {
    const int counts[] = {m_clown, m_tarvel, m_imperial};
    LetFamilyIn(SpawnFamily::Moths, counts);
}

void GameManager::Instantiate_strongBugs(int horse, int stink, int deer, int lady) {
    const int counts[] = {horse, stink, deer, lady};
    LetFamilyIn(SpawnFamily::Strong, counts);
}

void GameManager::Instantiate_Boss_Bugs(int dragonFly, int DH, int rhino, int cicada, int queen) {
    const int counts[] = {dragonFly, DH, rhino, cicada, queen};
    LetFamilyIn(SpawnFamily::Bosses, counts);
}

void GameManager::LetFamilyIn(SpawnFamily family, std::span<const int> counts) {
    if (family == SpawnFamily::Bosses) {
        // Bosses skip both the meeting cards and the routine, so their flag is already up when
        // this call returns.
        LetBossesIn(counts);
        return;
    }
    // Without a bestiary no first-meeting flag is asked for, so none is used up by a scene that
    // cannot show the card.
    if (popupBeastiary) ShowFirstMeetings(family, counts);
    // The span may point at a caller's local array, which is gone when the routine resumes after
    // its first wait; hence the copy.
    StartRoutine(LetBugsIn(family, {counts.begin(), counts.end()}));
}

void GameManager::LetIn(std::initializer_list<BugKind> kinds) {
    if (kinds.size() == 0) return;
    // The first kind decides the family for the whole list. It must have one, and the others must
    // share it, because `parameter` is an index within a family.
    const SpawnFamily family = *KindInfo(*kinds.begin()).family;
    std::vector<int> counts(KindsOf(family).size());
    // A kind named twice counts twice; kinds with parameters 0 and 2 in a family of three give {1,
    // 0, 1}.
    for (BugKind kind : kinds) ++counts[KindInfo(kind).parameter];
    LetFamilyIn(family, counts);
}

// A reference, so that the spawn routine can raise the flag through the same lookup that reads it.
bool& GameManager::FamilyFlag(SpawnFamily family) {
    switch (family) {
        case SpawnFamily::Normal:
            return normalBugsAllSpawned;
        case SpawnFamily::PowerUp:
            return powerBugsAllSpawned;
        case SpawnFamily::Moths:
            return mothBugsAllSpawned;
        case SpawnFamily::Strong:
            return strongBugsAllSpawned;
        case SpawnFamily::Bosses:
            break;
    }
    return bossBugsAllSpawned;
}

const engine::Prefab& GameManager::TemplateOf(BugKind kind) const {
    // The table row holds a pointer to member, so this object supplies the prefab and the shared
    // table needs no instance.
    return this->*KindInfo(kind).templateField;
}

namespace {

int CountOf(const BugKindInfo& kind, std::span<const int> counts) {
    const auto at = static_cast<size_t>(kind.parameter);
    // A list shorter than the family reads as zero for the missing kinds.
    return at < counts.size() ? counts[at] : 0;
}

}  // namespace

// The routine's counts are its own copy; the flag and the templates are this component's, which
// outlives its routines.
engine::Routine GameManager::LetBugsIn(SpawnFamily family, std::vector<int> counts) {
    for (const BugKindInfo& kind : KindsOf(family)) {
        for (int i = 0; i < CountOf(kind, counts); ++i) {
            // The weight is added whatever `counted` says; only the bug count depends on it. Both
            // grow before the bug exists, so the totals already include it when it appears.
            minTongueHits += kind.weight;
            if (kind.counted) bugStats->UpdateBugCount(1);
            CreateBug(TemplateOf(kind.kind), EntryPointOf(kind.entry));
            // Counts of 2, 0 and 1 bring bugs in at about 0, 0.1 and 0.2 s, and the flag follows
            // at 0.3 s.
            co_await engine::WaitSeconds{kSpawnInterval};
        }
    }
    FamilyFlag(family) = true;
}

void GameManager::ShowFirstMeetings(SpawnFamily family, std::span<const int> counts) {
    const std::span<const BugKindInfo> kinds = KindsOf(family);
    // Table rows stand in spawn order, so the outer loop picks out each parameter's row in turn to
    // show the cards in parameter order.
    for (int parameter = 0; parameter < static_cast<int>(kinds.size()); ++parameter) {
        for (const BugKindInfo& kind : kinds) {
            // A kind's flag is consumed only when it takes part.
            if (kind.parameter != parameter || CountOf(kind, counts) <= 0) continue;
            if (accessSaveData->NeedBugTutorial(kind.firstMeetingFlag))
                popupBeastiary->ShowBugNumber(kind.bestiaryKey);
        }
    }
}

void GameManager::LetBossesIn(std::span<const int> counts) {
    const std::span<const BugKindInfo> bosses = KindsOf(SpawnFamily::Bosses);
    for (const BugKindInfo& boss : bosses) {
        for (int i = 0; i < CountOf(boss, counts); ++i) {
            minTongueHits += boss.weight;
            // Every boss is counted here without consulting `counted`, unlike in LetBugsIn.
            bugStats->UpdateBugCount(1);
            CreateBug(TemplateOf(boss.kind), EntryPointOf(boss.entry));
        }
    }
    // The banner names the first boss whose count is not zero.
    for (const BugKindInfo& boss : bosses) {
        if (CountOf(boss, counts) == 0) continue;
        if (bossFightPopup) bossFightPopup->SetMessage(boss.name);
        // One banner at most, however many bosses came; first means first in the table, not in the
        // parameter list.
        break;
    }
    // Reached with no bosses too, so an empty request still completes the family.
    bossBugsAllSpawned = true;
}

}  // namespace snaptongue
