#pragma once
// The game's own scenes headless, opened on a chosen screen with a chosen progress, pressed
// through the pointer like a player would, as a fresh process.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "content/scene_table.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/uikit/ui_text.h"
#include "game/play/game_manager.h"
#include "game/progress/access_save_data.h"
#include "game/ui/notification_popup.h"
#include "tests/support/headless_game.h"

namespace snaptongue::testing {

using Progress = std::function<void(AccessSaveData&)>;

class MenuGame : public ::testing::Test {
  protected:
    void TearDown() override { game.reset(); }

    // The progress is set through a save service of the engine's empty first scene, then the
    // screen opens.
    testsupport::HeadlessGame& Open(const std::string& scene, const Progress& progress = {},
                                    testsupport::HeadlessOptions options = {}) {
        game = std::make_unique<testsupport::HeadlessGame>(content::BuildSceneTable(), "",
                                                           std::move(options));
        engine::Scene& empty = game->scene();
        AccessSaveData* save = nullptr;
        empty.Build([&] { save = &empty.CreateEntity("Setup").AddComponent<AccessSaveData>(); });
        save->Start();
        if (progress) progress(*save);
        game->engine().StartScene(scene);
        game->StepFrames(1);
        return *game;
    }

    // Presses the centre of a named UI element and lets go, as a click does.
    void Press(std::string_view entity) { ASSERT_TRUE(game->TapUi(entity)) << entity; }
    std::string Screen() const { return game->engine().ActiveSceneName(); }
    AccessSaveData& Save() const { return *game->Find<AccessSaveData>(); }
    size_t Loads() const { return game->SceneLoadRequests().size(); }
    std::string LastLoad() const { return game->LastSceneLoad(); }
    // The message popup's title while it shows, else empty.
    std::string Message() const {
        const auto* popup = game->Find<NotificationPopup>();
        return popup && popup->IsShown() ? popup->notificationHeader->text : std::string();
    }

    std::unique_ptr<testsupport::HeadlessGame> game;
};

// The fly and the gold fly met before: no first-meeting card opens level 1 or a timer game.
inline void MetTheOpeningBugs(AccessSaveData& save) {
    save.NeedBugTutorial(1);
    save.NeedBugTutorial(7);
}

// Every level from 1 to `last` won with `stars` (the tutorial too).
inline Progress WonUpTo(int last, int stars = 3) {
    return [last, stars](AccessSaveData& save) {
        save.SetTutorialComplete_Campaign(true);
        for (int level = 0; level <= last; ++level) save.SetStars(level, stars);
    };
}

}  // namespace snaptongue::testing
