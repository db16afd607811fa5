// The achievement list "Achievements", reached from the title menu: every achievement with its
// name, what earns it and what it pays, checked off once it is won.

#include <string>

#include "content/authoring.h"
#include "content/menu_parts.h"
#include "content/power_up_pictures.h"
#include "content/scene_table.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/flow/scene_names.h"
#include "game/progress/access_save_data.h"
#include "game/ui/achievement_loader.h"
#include "game/ui/achievement_updater.h"

namespace snaptongue::content {

using authoring::Place;

namespace {

// Lays out one panel per achievement in a grid, under a title and a button back to the start
// scene. The names, goals and rewards are asked of AchievementUpdater by achievement number, so
// the list holds no copy of them. Each panel gets an AchievementLoader with the menu's save data
// and its own number, which ties the panel to the player's progress.
constexpr int kColumns = 3;
// With three columns this gives 24 cells; a greater kAchievementCount needs a larger grid.
constexpr int kRows = 8;
constexpr engine::Vec2 kEntrySize{600, 104};
// Measured from cell to cell, not between edges: panels of 600 by 104 leave gaps of 20 across and
// 8 down.
constexpr engine::Vec2 kEntrySpacing{620, 112};
constexpr engine::Vec2 kListCentre{0, -70};

using Reward = AchievementUpdater::Reward;

struct RewardLook {
    const char* picture;
    const char* caption;
};

// Gold leaves the switch for the return at the end, which also gives a value without a case a
// valid look.
RewardLook LookOf(Reward reward) {
    switch (reward) {
        case Reward::Hangry:
            return {kPowerUpPictures.hangry, "+1"};
        case Reward::Swollen:
            return {kPowerUpPictures.swollen, "+1"};
        case Reward::Freeze:
            return {kPowerUpPictures.freeze, "+1"};
        case Reward::Gold:
            break;
    }
    return {kPowerUpPictures.gold, "+1 each"};
}

void BuildEntry(engine::Scene& scene, engine::Entity& list, const MenuScreen& menu, int number) {
    const std::string n = std::to_string(number);
    // Achievements count from 1 and cells from 0, so number 1 takes cell 0 and number 24 takes
    // cell 23.
    const engine::Vec2 at = authoring::GridCell(number - 1, kColumns, kRows, kEntrySpacing);
    engine::Entity& e = authoring::UiPicture(scene, "Achievement " + n, list,
                                             {{0.5f, 0.5f}, at, kEntrySize}, "panel")
                            .entity();
    // Named by the loader's own constant, so both sides keep agreeing on the child's name if it
    // changes.
    authoring::UiPicture(scene, AchievementLoader::kCheckMarkChild, e,
                         {{0, 0.5f}, {52, 0}, {64, 64}}, "check_mark");
    const auto left = engine::TextAlign::MiddleLeft;
    // Centred at 302 and 404 wide, the text runs from 100 to 504, between the check mark, which
    // ends at 84, and the reward picture, which starts at 519.
    authoring::UiLabel(scene, "Achievement Name " + n, e, {{0, 0.5f}, {302, 18}, {404, 44}},
                       std::string(AchievementUpdater::AchievementName(number)),
                       {26, kMenuInk, left});
    authoring::UiLabel(scene, "Achievement Goal " + n, e, {{0, 0.5f}, {302, -22}, {404, 40}},
                       AchievementUpdater::HowToEarn(number), {18, kMenuInk, left});
    const RewardLook reward = LookOf(AchievementUpdater::RewardOf(number));
    authoring::UiPicture(scene, "Achievement Reward " + n, e, {{1, 0.5f}, {-52, 10}, {58, 58}},
                         reward.picture);
    authoring::UiLabel(scene, "Achievement Pays " + n, e, {{1, 0.5f}, {-52, -34}, {90, 28}},
                       reward.caption, {18, kMenuInk});
    // The loader needs both fields: which save to read and which achievement this panel stands
    // for.
    auto& loader = e.AddComponent<AchievementLoader>();
    loader.accessSaveData = menu.save;
    loader.achievementNumber = number;
}

}  // namespace

void BuildAchievementList(engine::Scene& scene) {
    // Comes first, since the canvas that holds everything below and the save data for the entries
    // come from it.
    const MenuScreen menu = BuildMenuScreen(scene, 2, BackgroundController::EDayNightMode::day);
    engine::Entity& title = authoring::UiPicture(scene, "ListTitle", *menu.canvas,
                                                 {{0.5f, 1}, {0, -76}, {640, 112}}, "panel")
                                .entity();
    authoring::UiLabel(scene, "ListHeading", title, {{0.5f, 0.5f}, {0, 4}, {600, 80}},
                       "Achievements", {60, kMenuInk});
    BuildGoToButton(scene, menu, {{0, 1}, {150, -80}, {240, 110}}, "Menu", scene::kStart);
    // Has no size of its own: the entries are anchored to its middle, so moving kListCentre moves
    // the whole grid.
    engine::Entity& list = authoring::UiElement(scene, "AchievementList", *menu.canvas,
                                                {{0.5f, 0.5f}, kListCentre, {0, 0}});
    for (int number = 1; number <= AchievementUpdater::kAchievementCount; ++number)
        BuildEntry(scene, list, menu, number);
}

}  // namespace snaptongue::content
