#include "content/bug_templates.h"

#include "content/boss_prefabs.h"
#include "content/bug_prefabs.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/bugs/bosses.h"
#include "game/play/game_manager.h"
#include "game/play/timer.h"

namespace snaptongue::content {

void AuthorBugTemplates(GameManager& game, engine::Scene& scene,
                        engine::Ref<engine::SpriteRenderer> darkness) {
    game.bug_Regular = RegularBugPrefab(scene);
    game.bug_Gold = GoldBugPrefab(scene);
    game.bug_Hangry = HangryBugPrefab(scene);
    game.bug_Horsefly = HorseflyPrefab(scene);
    game.bug_Lighting = LightingBugPrefab(scene, darkness);
    game.bug_Gnat = GnatPrefab(scene);
    game.bug_Bee = BeePrefab(scene);
    game.bug_Stinkbug = StinkbugPrefab(scene);
    game.bug_Ladybug = LadybugPrefab(scene);
    game.bug_Freeze = FreezeBugPrefab(scene);
    game.bug_Mosquito = MosquitoPrefab(scene);
    game.bug_Deerfly = DeerflyPrefab(scene);
    game.moth_Clown = ClownMothPrefab(scene);
    game.moth_Tarvel = TarvelMothPrefab(scene);
    game.moth_Imperial = ImperialMothPrefab(scene);
    game.boss_Dragonfly = DragonflyPrefab(scene);
    game.boss_DH = DeathsHeadMothPrefab(scene);
    game.boss_Rhino = RhinoBeetlePrefab(scene);
    game.boss_Cicada = CicadaPrefab(scene);
    game.boss_QueenBee = QueenBeePrefab(scene);
    scene.CreateEntity(Bug_BOSS_Rhino::kBeetleTimerName).AddComponent<Timer>();
}

}  // namespace snaptongue::content
