/*
 * Builds the title menu's leaderboard dialog and what stands behind it. BuildLeaderboards first
 * settles which services are in use, then gives the same objects to the manager and to the screen.
 * BuildScreen lays out one modal panel and calls BuildBoard for a column per entry of kBoards. The
 * score labels start empty and are handed to the screen component through each Board.
 */
#include "content/leaderboard_screen.h"

#include <memory>
#include <string>

#include "content/authoring.h"
#include "content/menu_parts.h"
#include "content/popups.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/scenes/level_manager.h"
#include "game/services/boards_game_service.h"
#include "game/services/game_service.h"
#include "game/services/online_boards.h"
#include "game/services/service_settings.h"
#include "game/ui/leader_board_manager.h"
#include "game/ui/local_leaderboard_screen.h"
#include "game/ui/notification_popup.h"

namespace snaptongue::content {

using authoring::Place;

namespace {

// One column of the screen. type is the key the board's id is looked up by and also part of its
// entity names; x is the column's centre, measured from the panel's centre.
struct BoardLook {
    const char* type;
    const char* title;
    const char* icon;
    float x;
};
// The widest label is 700 units, so the columns cover -710 to -10 and 10 to 710, within the 760
// that the 1520-wide panel has on either side.
constexpr BoardLook kBoards[] = {{"stars", "Lifetime stars", "star_full", -360},
                                 {"timer", "Hangry Mode", "icon_bug", 360}};

LocalLeaderboardScreen::Board BuildBoard(engine::Scene& scene, engine::Entity& panel,
                                         const BoardLook& look) {
    const std::string name = std::string("Leaderboard ") + look.type;
    const float x = look.x;
    authoring::UiPicture(scene, name + " Icon", panel, {{0.5f, 0.5f}, {x - 200, 215}, {90, 90}},
                         look.icon);
    authoring::UiLabel(scene, name + " Title", panel, {{0.5f, 0.5f}, {x + 40, 215}, {440, 80}},
                       look.title, {52, kMenuInk});
    authoring::UiLabel(scene, name + " BestLabel", panel, {{0.5f, 0.5f}, {x, 120}, {400, 60}},
                       "Best", {38, kMenuInk});
    LocalLeaderboardScreen::Board board;
    board.type = look.type;
    // The id depends on the platform as well as the type, so the lookup needs the running
    // engine's.
    board.leaderboardId = LeaderBoardManager::LeaderboardIdOn(look.type, scene.engine().platform());
    board.best = &authoring::UiLabel(scene, name + " Best", panel,
                                     {{0.5f, 0.5f}, {x, 45}, {700, 110}}, "", {84, kMenuInk});
    board.recentLabel =
        &authoring::UiLabel(scene, name + " RecentLabel", panel,
                            {{0.5f, 0.5f}, {x, -45}, {400, 60}}, "Recent", {38, kMenuInk});
    // The box runs from -75 down to -295, starting where the heading ends (-45 less 30). Text is
    // set from the top, so a short list stays right under its heading.
    board.recent =
        &authoring::UiLabel(scene, name + " Recent", panel, {{0.5f, 0.5f}, {x, -185}, {600, 220}},
                            "", {32, kMenuInk, engine::TextAlign::UpperCenter});
    return board;
}

LocalLeaderboardScreen& BuildScreen(engine::Scene& scene, std::shared_ptr<LocalGameService> service,
                                    std::shared_ptr<BoardsGameService> online) {
    engine::Entity& canvas = authoring::MakeCanvas(scene, "LeaderboardCanvas", kCanvasLeaderboards);
    auto& area = *canvas.GetComponent<engine::Canvas>();
    area.modal = true;
    authoring::UiFill(scene, "LeaderboardDimmer", canvas, kDimmer);
    engine::Entity& panel = authoring::UiPicture(scene, "LeaderboardPanel", canvas,
                                                 {{0.5f, 0.5f}, {0, 0}, {1520, 880}}, "panel")
                                .entity();
    authoring::UiLabel(scene, "LeaderboardTitle", panel, {{0.5f, 0.5f}, {0, 340}, {1000, 110}},
                       "Leaderboards", {76, kMenuInk});
    auto& screen = canvas.AddComponent<LocalLeaderboardScreen>();
    screen.service = std::move(service);
    screen.online = std::move(online);
    screen.screenCanvas = &area;
    for (const BoardLook& look : kBoards) screen.boards.push_back(BuildBoard(scene, panel, look));
    authoring::UiButton(scene, "LeaderboardClose", panel, {{0.5f, 0.5f}, {0, -350}, {300, 110}},
                        "Close",
                        authoring::Call(engine::Ref<LocalLeaderboardScreen>(screen),
                                        &LocalLeaderboardScreen::Close));
    return screen;
}

}  // namespace

void BuildLeaderboards(engine::Scene& scene, const MenuScreen& menu) {
    std::shared_ptr<BoardsGameService> online = OnlineBoards::Service();
    // The screen needs a local service either way: an online service brings its own, and only
    // without one is it taken from LeaderBoardManager, with the menu's sign-in setting.
    std::shared_ptr<LocalGameService> service =
        online ? online->Local()
               : LeaderBoardManager::LocalService(scene.engine(), menu.rewards.settings.signIn);
    auto& manager = scene.CreateEntity("LeaderBoardManager").AddComponent<LeaderBoardManager>();
    manager.notificationPopup = menu.popup;
    manager.levelManager = menu.levels;
    // The cast gives the conditional a common type: pointers to the two services do not convert to
    // each other.
    manager.gameService = online ? std::shared_ptr<GameService>(online) : service;
    BuildScreen(scene, service, online);

    // Created without a handler because the press goes to a component on the button's own entity,
    // which exists only once the button does.
    auto& button =
        authoring::UiButton(scene, "LeaderboardButton", *menu.canvas,
                            {{0.5f, 0.5f}, {0, -400}, {520, 130}}, "Leaderboards", nullptr);
    auto& load = button.entity().AddComponent<LoadLeaderboard>();
    button.onClick =
        authoring::Call(engine::Ref<LoadLeaderboard>(load), &LoadLeaderboard::ButtonPress);
}

}  // namespace snaptongue::content
