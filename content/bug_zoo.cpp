// The developer scene "Bug Zoo": the campaign's field with one of every bug kind, each boss
// with its minions, and the tongue in the player's hand, to watch and try every kind. A kind
// that is gone (eaten, or a shell crumbled) comes back a few seconds later. Nothing is judged;
// like the campaign, it saves the throw method as the input method.

#include <string>
#include <vector>

#include "content/bug_prefabs.h"
#include "content/play_field.h"
#include "content/scene_table.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/uikit/ui_text.h"
#include "game/bugs/bug_kinds.h"
#include "game/frog/tongue.h"
#include "game/play/bug_stats.h"
#include "game/play/game_manager.h"
#include "game/progress/access_save_data.h"
#include "game/ui/background_controller.h"

namespace snaptongue::content {

namespace {

class BugZoo : public GameManager {
  public:
    static constexpr float kRestockSeconds = 3;

    // The minions, let in on their own too, so each kind is there before a boss is touched.
    std::vector<engine::Prefab> minions;

    void Start() override {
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

    void Update() override {
        if (leftCornerText) leftCornerText->text = std::to_string(bugStats->GetBugsKilled());
        if (rightCornerText) rightCornerText->text = std::to_string(bugStats->GetBugCount());
        ReadFingerInput();
    }

  private:
    // 1 when no bug of the template is left, else 0: the count to let in again.
    int Missing(const engine::Prefab& bugTemplate) const {
        for (const auto& e : scene().Entities()) {
            if (!e->IsDestroyed() && e->name == bugTemplate.name) return 0;
        }
        return 1;
    }

    // A counted boss, at a top point and without a second banner.
    void BringBackBoss(const engine::Prefab& boss) {
        if (!Missing(boss)) return;
        bugStats->UpdateBugCount(1);
        CreateBug(boss, RandomSpawn_T_Only());
    }

    engine::Routine Restock() {
        while (true) {
            co_await engine::WaitSeconds{kRestockSeconds};
            for (SpawnFamily family : kAllFamilies) {
                if (family == SpawnFamily::Bosses) continue;
                std::vector<int> missing(KindsOf(family).size());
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
};

}  // namespace

void BuildBugZoo(engine::Scene& scene) {
    const PlayField field =
        BuildPlayField(scene, {CornerTag::Word("Eaten"), CornerTag::Word("Alive"), false});
    auto& zoo = scene.CreateEntity("BugZoo").AddComponent<BugZoo>();
    AuthorGameManager(zoo, scene, field);
    zoo.popupBeastiary = nullptr;  // no first-meeting cards, and no flags used up
    // Its light rays only: the night overlay would hide the whole zoo once the light goes out.
    zoo.bug_Lighting = BugTemplate(BugKind::Lighting, scene);
    for (const BugKindInfo& kind : BugKinds()) {
        if (!kind.templateField) zoo.minions.push_back(BugTemplate(kind.kind, scene));
    }
}

}  // namespace snaptongue::content
