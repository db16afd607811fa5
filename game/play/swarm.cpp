/*
 * Keeps a steady crowd of flies on the field and plays against it by feeding pointer events into
 * the game's own input. Start lets the first flies in, and Update alternates between resting,
 * pressing on a fly and throwing on the release. Each eaten fly is replaced through SpawnNewBug,
 * and both ways in end in LetIn.
 */
#include "game/play/swarm.h"

#include "engine/core/entity.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/bugs/bug.h"
#include "game/bugs/field_edges.h"
#include "game/frog/tongue.h"
#include "game/play/bug_stats.h"
#include "game/progress/access_save_data.h"

namespace snaptongue {

void Swarm::Start() {
    // Saved only when it changes: a start writes nothing it need not.
    if (!accessSaveData->GetClickMethod()) accessSaveData->SetClickMethod(true);
    tongue->UseInputMethod(true);
    for (int i = 0; i < bugs; ++i) {
        // Two draws per fly, x first; changing their order or number shifts what later draws get
        // from the same generator.
        const float x = GameplayRandom().RandomReal(field::kRoamLeft, field::kRoamRight);
        const float y = GameplayRandom().RandomReal(field::kRoamBottom, field::kRoamTop);
        LetIn({x, y});
    }
}

void Swarm::Update() {
    if (input().PointerReleased()) {
        tongue->ThrowTongue();
        return;
    }
    if (!tongue->IsTongueRecoiled() || input().PointerHeld()) {
        rested_ = 0;
        return;
    }
    rested_ += DeltaTime();
    // The small allowance absorbs float rounding: six frames of 1/60 s may add up to just under
    // 0.1 and would otherwise cost a seventh.
    if (rested_ + 1e-6f < kRestSeconds) return;
    // A press on a random bug, released on the next frame: the throw method aims at it.
    std::erase_if(bugs_, [](const engine::Ref<engine::Entity>& b) { return !b; });
    if (bugs_.empty()) return;
    // RandomInt can return its upper bound, hence the minus one; the empty check above keeps that
    // bound from being -1.
    const engine::Entity& target =
        *bugs_[GameplayRandom().RandomInt(0, static_cast<int>(bugs_.size()) - 1)];
    const engine::Vec2 at = view->WorldToScreenPoint(target.transform().Position()).xy();
    input().Queue(engine::InputEvent::Down(at));
    input().Queue(engine::InputEvent::Up(at));
    rested_ = 0;
}

void Swarm::CountKill() {
    bugStats->UpdateBugsKilled(1);
}

void Swarm::CountSpawn() {
    bugStats->UpdateBugCount(1);
}

void Swarm::SpawnNewBug() {
    constexpr float kLowest = field::kLowestSideEntry;
    engine::Vec2 at;
    switch (GameplayRandom().RandomInt(0, 2)) {
        case 0:
            at = {field::kLeft, GameplayRandom().RandomReal(kLowest, field::kTop)};
            break;
        case 1:
            at = {field::kRight, GameplayRandom().RandomReal(kLowest, field::kTop)};
            break;
        default:
            at = {GameplayRandom().RandomReal(field::kLeft, field::kRight), field::kTop};
            break;
    }
    LetIn(at);
}

void Swarm::LetIn(engine::Vec2 at) {
    bugStats->UpdateBugCount(1);
    engine::Entity* fly = Instantiate(bug, {at.x, at.y, 0});
    // Without this link the fly could not report its kill here or ask for its replacement.
    fly->GetComponent<Bug>()->field = this;
    fly->transform().SetLocalScale({kYardstickScale, kYardstickScale, 1});
    bugs_.emplace_back(fly);
}

}  // namespace snaptongue
