/*
 * Fills a controller's template fields from the kind table, so a new row with a field needs no
 * change here.
 */
#include "content/bug_templates.h"

#include "content/bug_prefabs.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/bugs/bosses.h"
#include "game/bugs/bug_kinds.h"
#include "game/bugs/timer.h"
#include "game/play/game_manager.h"

namespace snaptongue::content {

void AuthorBugTemplates(GameManager& game, engine::Scene& scene,
                        engine::Ref<engine::SpriteRenderer> darkness) {
    for (const BugKindInfo& kind : BugKinds()) {
        // templateField is a pointer to member; it is null for kinds that no controller field
        // holds.
        if (kind.templateField) game.*kind.templateField = BugTemplate(kind.kind, scene, darkness);
    }
    scene.CreateEntity(Bug_BOSS_Rhino::kBeetleTimerName).AddComponent<Timer>();
}

}  // namespace snaptongue::content
