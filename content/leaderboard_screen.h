#pragma once
// The leaderboards of the title menu: the scene's LeaderBoardManager with the local game
// service, that service's screen of the two boards, and the button that opens it.

namespace engine {
class Scene;
}

namespace snaptongue::content {

struct MenuScreen;

void BuildLeaderboards(engine::Scene& scene, const MenuScreen& menu);

}  // namespace snaptongue::content
