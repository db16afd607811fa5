// The developer scene "Bug Zoo": the campaign's field with one of every bug kind, each boss
// with its minions, and the tongue in the player's hand, to watch and try every kind. A kind
// that is gone (eaten, or a shell crumbled) comes back a few seconds later. Nothing is judged;
// like the campaign, it saves the throw method as the input method.

#include <string>
#include <vector>

#include "content/boss_prefabs.h"
#include "content/bug_prefabs.h"
#include "content/play_field.h"
#include "content/scene_table.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/uikit/ui_text.h"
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
        tongue->LoadInputMethod();
        ShowHideAimer();
        bugStats->Reset();
        if (backgroundController) {
            backgroundController->LoadImage(1, BackgroundController::EDayNightMode::day);
        }
        CreateBug(bug_Lighting, RandomSpawn_T_Only());
        Instantiate_normalBugs(1, 1, 1);
        Instantiate_Powerup_Bugs(1, 1, 1, 1);
        Instantiate_Moths(1, 1, 1);
        Instantiate_strongBugs(1, 1, 1, 1);
        Instantiate_Boss_Bugs(1, 1, 1, 1, 1);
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
            Instantiate_normalBugs(Missing(bug_Regular), Missing(bug_Gnat), Missing(bug_Mosquito));
            Instantiate_Powerup_Bugs(Missing(bug_Hangry), Missing(bug_Bee), Missing(bug_Freeze),
                                     Missing(bug_Gold));
            Instantiate_Moths(Missing(moth_Clown), Missing(moth_Tarvel), Missing(moth_Imperial));
            Instantiate_strongBugs(Missing(bug_Horsefly), Missing(bug_Stinkbug),
                                   Missing(bug_Deerfly), Missing(bug_Ladybug));
            for (const engine::Prefab* boss :
                 {&boss_Dragonfly, &boss_DH, &boss_Rhino, &boss_Cicada, &boss_QueenBee}) {
                BringBackBoss(*boss);
            }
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
    zoo.bug_Lighting = LightingBugPrefab(scene, nullptr);
    zoo.minions = {CicadaShellPrefab(scene), BeeDronePrefab(scene), DungBeetlePrefab(scene),
                   FireDronePrefab(scene)};
}

}  // namespace snaptongue::content
