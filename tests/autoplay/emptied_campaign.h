#pragma once
// The campaign scene at level 3 with its bugs taken away once they are all in: the play
// controller runs (it takes throws and reads the pointer) and the field holds only the bugs a
// test puts there, flying at a velocity of their own.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/bug_prefabs.h"
#include "content/scene_table.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/uikit/ui_image.h"
#include "game/bugs/bug.h"
#include "game/play/game_manager.h"
#include "game/progress/access_save_data.h"
#include "game/save/save_data.h"
#include "game/save/save_file_system.h"
#include "game/save/save_store.h"
#include "tests/support/headless_game.h"
#include "tests/support/let_in.h"

namespace autoplaytest {

// A bug that never turns: it keeps the velocity it is given, and dies at the first hit.
class SteadyBug : public snaptongue::Bug {
  public:
    engine::Vec2 velocity;
    void Start() override {
        StandardStart(1, 1, false);
        rB2D->SetVelocity(velocity);
    }
    void Update() override {}
};

class EmptiedCampaign {
  public:
    EmptiedCampaign() {
        auto options = testsupport::HeadlessOptions().Seed(5).PrepareDataDir([](const auto& dir) {
            snaptongue::SaveData record;
            record.current_level = 3;
            record.bug_Tutorial.fill(false);  // no first-meeting cards
            snaptongue::PosixSaveFileSystem files;
            std::string error;
            snaptongue::SaveStore(dir.string(), files).Write(record, error);
        });
        game_ = std::make_unique<testsupport::HeadlessGame>(snaptongue::content::BuildSceneTable(),
                                                            "Level_Campaign", options);
        game_->StepSeconds(1.5);
        for (snaptongue::Bug* bug : scene().FindObjectsOfType<snaptongue::Bug>())
            scene().Destroy(bug->entity());
        game_->StepFrames(1);
    }

    testsupport::HeadlessGame& game() { return *game_; }
    engine::Scene& scene() { return game_->scene(); }

    // A steady bug of the given template name; `edible` false makes it something the tongue
    // stops at without eating (as the lighting bug).
    engine::Entity& AddBug(engine::Vec2 at, engine::Vec2 velocity, bool edible = true,
                           const std::string& name = "bug_Regular") {
        const engine::Prefab prefab{
            name, [velocity, edible](engine::Entity& e) {
                if (edible) e.tag = "Breakable";
                e.AddComponent<engine::RigidBody>(engine::BodyType::Dynamic);
                e.AddComponent<engine::CircleCollider>(0.42f).SetFilter({0x0002, 0xFFFF, -1});
                e.AddComponent<SteadyBug>().velocity = velocity;
            }};
        return testsupport::LetIn(scene(), prefab, {at.x, at.y, 0});
    }

    // The tap method, as a timer-mode player who chose it plays: no aimer shown.
    void UseTapMethod() {
        auto* game = scene().FindObjectOfType<snaptongue::GameManager>();
        for (const auto& image : {game->angleArrow, game->angleArrowBottomBubble, game->crosshairs})
            image->enabled = false;
        scene().FindObjectOfType<snaptongue::AccessSaveData>()->SetClickMethod(false);
        game->tongue->UseInputMethod(false);
    }

  private:
    std::unique_ptr<testsupport::HeadlessGame> game_;
};

}  // namespace autoplaytest
