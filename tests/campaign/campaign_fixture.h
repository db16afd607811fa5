#pragma once
// Starts "Level_Campaign" headless at a chosen level, as a fresh process would.

#include <gtest/gtest.h>

#include <memory>

#include "content/scene_table.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "game/play/game_manager.h"
#include "game/progress/access_save_data.h"
#include "tests/support/headless_game.h"

namespace snaptongue::testing {

class CampaignScene : public ::testing::Test {
  protected:
    void TearDown() override { game.reset(); }

    // The level goes in through a save service of the engine's empty first scene, as the
    // program's --level does.
    testsupport::HeadlessGame& Start(int level, uint64_t seed = 7) {
        testsupport::HeadlessOptions options;
        options.seed = seed;
        game = std::make_unique<testsupport::HeadlessGame>(content::BuildSceneTable(), "", options);
        engine::Scene& empty = game->scene();
        AccessSaveData* save = nullptr;
        empty.Build([&] { save = &empty.CreateEntity("Setup").AddComponent<AccessSaveData>(); });
        save->Start();
        save->SetCurrentLevel(level);
        game->engine().StartScene("Level_Campaign");
        return *game;
    }

    std::unique_ptr<testsupport::HeadlessGame> game;
};

}  // namespace snaptongue::testing
