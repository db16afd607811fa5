#include "game/play/game_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/uikit/ui_image.h"
#include "game/audio/audio_sound_fx.h"
#include "game/audio/music_player.h"
#include "game/frog/tongue.h"
#include "game/play/bug_stats.h"
#include "game/progress/access_save_data.h"
#include "game/ui/level_complete_canvas.h"
#include "game/ui/notification_popup.h"
#include "game/ui/popup_beastiary.h"
#include "game/ui/popup_boss_fight.h"

namespace snaptongue {
namespace {

constexpr float kSpawnInterval = 0.1f;
constexpr float kPowerUpHintDelay = 1.0f;
constexpr float kStarSoundDelay = 0.2f;
constexpr int kLeftX = 0;
constexpr int kRightX = 18;
constexpr int kTopY = 10;

}  // namespace

void GameManager::ShowHideAimer() {
    const bool throwMethod = accessSaveData->GetClickMethod();
    for (const auto& image : {angleArrow, angleArrowBottomBubble, crosshairs}) {
        if (image) image->enabled = throwMethod;
    }
}

void GameManager::TurnOFFMusic() {
    log().Info("Turning off music from within the GameManager");
    musicPlayer = FindObjectOfType<MusicPlayer>();
    if (musicPlayer) musicPlayer->StopMusicPlayer();
}

void GameManager::Win_Level(const std::string& inputText) {
    gameStarted = false;
    if (levelCompleteCanvas) levelCompleteCanvas->ActivateCompletionCanvas(inputText);
    log().Info("Current Level Won: " + std::to_string(currentLevel));
}

void GameManager::Fail_Level(const std::string& inputText) {
    accessSaveData->IncrementLifeCounts(-1);
    gameStarted = false;
    if (levelCompleteCanvas) levelCompleteCanvas->ActivateCompletionCanvas(inputText);
    StartRoutine(ShowPowerUpAfter1());
    log().Info("Current Level Fail: " + std::to_string(currentLevel));
}

engine::Routine GameManager::ShowPowerUpAfter1() {
    co_await engine::WaitSeconds{kPowerUpHintDelay};
    if (showAdPopUp && notificationPopUp) notificationPopUp->TryPowerUps();
    showAdPopUp = !showAdPopUp;
}

engine::Routine GameManager::PlayStarsAfter1(int starsWon) {
    co_await engine::WaitSeconds{kStarSoundDelay};
    if (audioSoundFX) audioSoundFX->PlayStarFX(starsWon);
}

void GameManager::FingerBeingPressed() {
    const float theta = tongue->GetPullAngle();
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
    return pointer.PointerReleased() && tongue->ThrowTongue();
}

engine::Vec2 GameManager::RandomSpawnLocation() {
    return GameplayRandom().RandomInt(1, 2) == 1 ? RandomSpawn_LR_Only() : RandomSpawn_T_Only();
}

engine::Vec2 GameManager::RandomSpawn_LR_Only() {
    const int side = GameplayRandom().RandomInt(1, 2);
    const int height = GameplayRandom().RandomInt(2, 10);
    return {static_cast<float>(side == 1 ? kLeftX : kRightX), static_cast<float>(height)};
}

engine::Vec2 GameManager::RandomSpawn_T_Only() {
    return {static_cast<float>(GameplayRandom().RandomInt(kLeftX, kRightX)),
            static_cast<float>(kTopY)};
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
            return {kLeftX, GameplayRandom().RandomReal(4, 8.5f)};
        case EntryPoint::LeftEdgeLanes:
            return {kLeftX, static_cast<float>(GameplayRandom().RandomInt(4, 6))};
    }
    return {};
}

void GameManager::CreateBug(const engine::Prefab& bugTemplate, engine::Vec2 at) {
    Instantiate(bugTemplate, engine::Vec3(at, 0), 0);
}

// The families: first-meeting checks in parameter order, spawns in the family's own order.

void GameManager::Instantiate_normalBugs(int regular, int gnat, int mosq) {
    if (popupBeastiary) CheckForTutorial_Normal(regular, gnat, mosq);
    StartRoutine(LoadNormalBugs(regular, gnat, mosq));
}

void GameManager::Instantiate_Powerup_Bugs(int hangry, int bee, int freeze, int gold) {
    if (popupBeastiary) CheckForTutorial_Powerup(hangry, bee, freeze, gold);
    StartRoutine(LoadPowerBugs(hangry, bee, freeze, gold));
}

void GameManager::Instantiate_Moths(int m_clown, int m_tarvel, int m_imperial) {
    if (popupBeastiary) CheckForTutorial_Moths(m_clown, m_tarvel, m_imperial);
    StartRoutine(LoadMothBugs(m_clown, m_tarvel, m_imperial));
}

void GameManager::Instantiate_strongBugs(int horse, int stink, int deer, int lady) {
    if (popupBeastiary) CheckForTutorial_Strong(horse, stink, deer, lady);
    StartRoutine(LoadStrongBugs(horse, stink, deer, lady));
}

engine::Routine GameManager::LoadNormalBugs(int regular, int gnat, int mosq) {
    return LetBugsIn({{&bug_Regular, &kinds::kRegular, regular},
                      {&bug_Gnat, &kinds::kGnat, gnat},
                      {&bug_Mosquito, &kinds::kMosquito, mosq}},
                     normalBugsAllSpawned);
}

engine::Routine GameManager::LoadPowerBugs(int hangry, int bee, int freeze, int gold) {
    // Bees come last.
    return LetBugsIn({{&bug_Hangry, &kinds::kHangry, hangry},
                      {&bug_Freeze, &kinds::kFreeze, freeze},
                      {&bug_Gold, &kinds::kGold, gold},
                      {&bug_Bee, &kinds::kBee, bee}},
                     powerBugsAllSpawned);
}

engine::Routine GameManager::LoadMothBugs(int clown, int tarvel, int imperial) {
    return LetBugsIn({{&moth_Clown, &kinds::kClownMoth, clown},
                      {&moth_Tarvel, &kinds::kTarvelMoth, tarvel},
                      {&moth_Imperial, &kinds::kImperialMoth, imperial}},
                     mothBugsAllSpawned);
}

engine::Routine GameManager::LoadStrongBugs(int horse, int stink, int deer, int lady) {
    // Deerflies before ladybugs, stinkbugs last.
    return LetBugsIn({{&bug_Horsefly, &kinds::kHorsefly, horse},
                      {&bug_Deerfly, &kinds::kDeerfly, deer},
                      {&bug_Ladybug, &kinds::kLadybug, lady},
                      {&bug_Stinkbug, &kinds::kStinkbug, stink}},
                     strongBugsAllSpawned);
}

// `spawnOrder` points at this component's own templates, and `allSpawned` is one of its flags:
// both live as long as the routine, which dies with the component.
engine::Routine GameManager::LetBugsIn(std::vector<KindCount> spawnOrder, bool& allSpawned) {
    for (const KindCount& entry : spawnOrder) {
        for (int i = 0; i < entry.count; ++i) {
            minTongueHits += entry.kind->weight;
            if (entry.kind->counted) bugStats->UpdateBugCount(1);
            CreateBug(*entry.bugTemplate, EntryPointOf(entry.kind->entry));
            co_await engine::WaitSeconds{kSpawnInterval};
        }
    }
    allSpawned = true;
}

void GameManager::CheckForTutorial_Normal(int regular, int gnat, int mosq) {
    const KindCount family[] = {{&bug_Regular, &kinds::kRegular, regular},
                                {&bug_Gnat, &kinds::kGnat, gnat},
                                {&bug_Mosquito, &kinds::kMosquito, mosq}};
    ShowFirstMeetings(family);
}

void GameManager::CheckForTutorial_Powerup(int hangry, int bee, int freeze, int gold) {
    const KindCount family[] = {{&bug_Hangry, &kinds::kHangry, hangry},
                                {&bug_Bee, &kinds::kBee, bee},
                                {&bug_Freeze, &kinds::kFreeze, freeze},
                                {&bug_Gold, &kinds::kGold, gold}};
    ShowFirstMeetings(family);
}

void GameManager::CheckForTutorial_Moths(int clown, int tarvel, int imperial) {
    const KindCount family[] = {{&moth_Clown, &kinds::kClownMoth, clown},
                                {&moth_Tarvel, &kinds::kTarvelMoth, tarvel},
                                {&moth_Imperial, &kinds::kImperialMoth, imperial}};
    ShowFirstMeetings(family);
}

void GameManager::CheckForTutorial_Strong(int horse, int stink, int deer, int lady) {
    const KindCount family[] = {{&bug_Horsefly, &kinds::kHorsefly, horse},
                                {&bug_Stinkbug, &kinds::kStinkbug, stink},
                                {&bug_Deerfly, &kinds::kDeerfly, deer},
                                {&bug_Ladybug, &kinds::kLadybug, lady}};
    ShowFirstMeetings(family);
}

void GameManager::ShowFirstMeetings(std::span<const KindCount> parameterOrder) {
    // A kind's flag is consumed only when it takes part.
    for (const KindCount& entry : parameterOrder) {
        if (entry.count > 0 && accessSaveData->NeedBugTutorial(entry.kind->firstMeetingFlag)) {
            popupBeastiary->ShowBugNumber(entry.kind->bestiaryKey);
        }
    }
}

void GameManager::Instantiate_Boss_Bugs(int dragonFly, int DH, int rhino, int cicada, int queen) {
    const KindCount bosses[] = {{&boss_Dragonfly, &kinds::kDragonfly, dragonFly},
                                {&boss_DH, &kinds::kDeathsHead, DH},
                                {&boss_Rhino, &kinds::kRhino, rhino},
                                {&boss_Cicada, &kinds::kCicada, cicada},
                                {&boss_QueenBee, &kinds::kQueenBee, queen}};
    for (const KindCount& boss : bosses) {
        for (int i = 0; i < boss.count; ++i) {
            minTongueHits += boss.kind->weight;
            bugStats->UpdateBugCount(1);
            CreateBug(*boss.bugTemplate, EntryPointOf(boss.kind->entry));
        }
    }
    for (const KindCount& boss : bosses) {
        if (boss.count == 0) continue;
        if (bossFightPopup) bossFightPopup->SetMessage(boss.kind->bossBanner);
        break;
    }
    bossBugsAllSpawned = true;
}

}  // namespace snaptongue
