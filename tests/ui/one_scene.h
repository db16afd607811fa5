#pragma once
// A headless game whose only scene is built by the test, for one component and its parts.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/scene_table.h"
#include "tests/support/headless_game.h"

namespace snaptongue::testing {

// `others` are the scenes it may load (none by default).
inline std::unique_ptr<testsupport::HeadlessGame> OneScene(
    std::function<void(engine::Scene&)> build, testsupport::HeadlessOptions options = {},
    engine::SceneTable others = {}) {
    engine::SceneTable table = std::move(others);
    table.Add("Test", std::move(build));
    return std::make_unique<testsupport::HeadlessGame>(std::move(table), "Test",
                                                       std::move(options));
}

}  // namespace snaptongue::testing
