#pragma once
// The page's read-only view of the game for the browser test (test_hook.cpp).

namespace engine {
class Engine;
}

namespace snaptongue::web {

// snaptongue_test_view() reports on `engine` from now on.
void WatchForTests(engine::Engine& engine);

}  // namespace snaptongue::web
