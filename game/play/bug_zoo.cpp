/*
 * Fills the scene with one bug of each kind, then keeps looking for kinds that have gone and lets
 * them in again. Start sets up the input, counters and background before the first bugs, and ends
 * by starting the Restock routine. Update shows the kill and live counts and reads the finger each
 * frame.
 */
#include "game/play/bug_zoo.h"

#include <string>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/uikit/ui_text.h"
#include "game/bugs/bug_kinds.h"
#include "game/frog/tongue.h"
#include "game/play/bug_stats.h"
#include "game/progress/access_save_data.h"
#include "game/ui/background_controller.h"

namespace snaptongue {

void BugZoo::Start() {
    // The campaign's way of aiming, as in the campaign (which saves it too).
    accessSaveData->SetClickMethod(true);
    tongue->UseInputMethod(true);
    ShowHideAimer();
    bugStats->Reset();
    if (backgroundController) {
        backgroundController->LoadImage(1, BackgroundController::EDayNightMode::day);
    }
    CreateBug(bug_Lighting, RandomSpawn_T_Only());
    for (SpawnFamily family : kAllFamilies) {
        const std::vector<int> one(KindsOf(family).size(), 1);
        LetFamilyIn(family, one);
    }
    for (const engine::Prefab& minion : minions) CreateBug(minion, RandomSpawn_T_Only());
    StartRoutine("Restock", Restock());
}

void BugZoo::Update() {
    if (leftCornerText) leftCornerText->text = std::to_string(bugStats->GetBugsKilled());
    if (rightCornerText) rightCornerText->text = std::to_string(bugStats->GetBugCount());
    ReadFingerInput();
}

// Bugs are matched by entity name, so an entity must keep its template's name. Destroyed entities
// still in the scene's list do not count as present.
int BugZoo::Missing(const engine::Prefab& bugTemplate) const {
    for (const auto& e : scene().Entities()) {
        if (!e->IsDestroyed() && e->name == bugTemplate.name) return 0;
    }
    return 1;
}

void BugZoo::BringBackBoss(const engine::Prefab& boss) {
    if (!Missing(boss)) return;
    // The boss is created directly here, so its count is added by hand.
    bugStats->UpdateBugCount(1);
    CreateBug(boss, RandomSpawn_T_Only());
}

engine::Routine BugZoo::Restock() {
    while (true) {
        co_await engine::WaitSeconds{kRestockSeconds};
        for (SpawnFamily family : kAllFamilies) {
            // Bosses are left to BringBackBoss below.
            if (family == SpawnFamily::Bosses) continue;
            std::vector<int> missing(KindsOf(family).size());
            // The parameter is used as the index of the kind's count, so it must stay below the
            // family's number of kinds.
            for (const BugKindInfo& kind : KindsOf(family))
                missing[kind.parameter] = Missing(TemplateOf(kind.kind));
            LetFamilyIn(family, missing);
        }
        for (const BugKindInfo& boss : KindsOf(SpawnFamily::Bosses))
            BringBackBoss(TemplateOf(boss.kind));
        for (const engine::Prefab& minion : minions) {
            if (Missing(minion)) CreateBug(minion, RandomSpawn_T_Only());
        }
    }
}

}  // namespace snaptongue
