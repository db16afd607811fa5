#pragma once
// BugZoo: the controller of the developer scene "Bug Zoo" (content/bug_zoo.cpp): one of every
// kind let in by the families, each boss with its minions, the lighting bug, and every minion
// on its own too, so each kind is there before a boss is touched. A kind that is gone (eaten,
// or a shell crumbled) comes back every kRestockSeconds. Nothing is judged; like the campaign,
// it plays and saves the throw method.

#include <vector>

#include "engine/core/prefab.h"
#include "engine/core/routine.h"
#include "game/play/game_manager.h"

namespace snaptongue {

class BugZoo : public GameManager {
  public:
    static constexpr float kRestockSeconds = 3;

    // The minions' templates, let in on their own too.
    std::vector<engine::Prefab> minions;

    void Start() override;
    void Update() override;

  private:
    // 1 when no bug of the template is left, else 0: the count to let in again.
    int Missing(const engine::Prefab& bugTemplate) const;
    // A counted boss, at a top point and without a second banner.
    void BringBackBoss(const engine::Prefab& boss);
    engine::Routine Restock();
};

}  // namespace snaptongue
