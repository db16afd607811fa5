// The developer scene "Bug Zoo": the campaign's field with one of every bug kind, each boss
// with its minions, and the tongue in the player's hand, to watch and try every kind (its
// controller: game/play/bug_zoo.h).

#include "game/play/bug_zoo.h"

#include "content/bug_prefabs.h"
#include "content/play_field.h"
#include "content/scene_table.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/bugs/bug_kinds.h"

namespace snaptongue::content {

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
