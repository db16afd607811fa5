// The level-select pages "LevelSelectCanvas1" to "LevelSelectCanvas5": the twenty levels of one
// biome with their stars or locks, the strip of the five biomes (opening at the furthest one
// reached), the lives, and the way back to the title.

#include <string>

#include "content/authoring.h"
#include "content/biomes.h"
#include "content/menu_parts.h"
#include "content/scene_table.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/flow/scene_names.h"
#include "game/progress/access_save_data.h"
#include "game/scenes/level_life_controller.h"
#include "game/scenes/level_manager.h"
#include "game/scenes/level_select.h"

namespace snaptongue::content {

using authoring::Place;

namespace {

constexpr int kColumns = 5;
// 20 levels over 5 columns give 4 rows. The division drops a remainder, so the levels of a biome
// must stay a multiple of the columns or the last ones fall outside the rows counted.
constexpr int kRows = kLevelsPerBiome / kColumns;
constexpr engine::Vec2 kButtonSize{145, 145};
// Leaves 60 units between columns and 33 between rows. The stars reach 30 below their button
// (centre 10 below its edge, plus half of 40), so 3 units stay free above the next row.
constexpr engine::Vec2 kButtonSpacing{205, 178};
constexpr engine::Vec2 kGridCentre{0, 45};
constexpr engine::Vec2 kTileSize{190, 112};
constexpr engine::Vec2 kThumbnailSize{170, 96};  // inside the frame's opening
// Frames are 190 wide, which leaves 25 between them; a biome name's box is 215 wide, so
// neighbouring boxes just touch.
constexpr float kTileSpacing = 215;

// The level's number goes only into the entity's name and its "Text" label; nothing here sets it
// on LevelStarController, whose levelRequest is read at the press and passed to the gate.
void BuildLevelButton(engine::Scene& scene, const MenuScreen& menu, engine::Entity& grid, int level,
                      engine::Vec2 at) {
    const std::string n = std::to_string(level);
    engine::Entity& e =
        authoring::UiElement(scene, "Level " + n, grid, {{0.5f, 0.5f}, at, kButtonSize});
    e.AddComponent<engine::UIImage>(authoring::ImageSprite(scene, "level_button"));
    auto& button = e.AddComponent<engine::UIButton>();
    authoring::UiLabel(scene, "Text", e, {{0.5f, 0.5f}, {0, 4}, {130, 90}}, n, {64, kMenuInk});
    // The stars hang under the button, so a lock keeps its row of empty ones.
    for (int i = 1; i <= 3; ++i) {
        // The offsets come out as -40, 0 and 40 for stars 1 to 3, edge to edge at 40 wide.
        authoring::UiPicture(scene, "star" + std::to_string(i), e,
                             {{0.5f, 0}, {-40.0f + 40 * (i - 1), -10}, {40, 40}}, "star_empty");
    }
    auto& stars = e.AddComponent<LevelStarController>();
    stars.accessSaveData = menu.save;
    stars.levelManager = menu.levels;
    stars.completedStarImage = authoring::ImageSprite(scene, "star_full");
    stars.lockImage = authoring::ImageSprite(scene, "lock");
    // The handler outlives this call, and menu is a local of BuildLevelSelectPage, so it captures
    // refs of its own. It tests both at each press and does nothing if either is gone.
    const engine::Ref<LevelStarController> levelStars(stars);
    const engine::Ref<LevelLifeController> gate(menu.gate);
    button.onClick = [levelStars, gate] {
        if (levelStars && gate) gate->LevelSelectButtonPress(levelStars->levelRequest);
    };
}

// The grid entity has no size: it is the origin the cells' offsets are measured from, so changing
// kGridCentre moves all the buttons together.
void BuildLevelGrid(engine::Scene& scene, const MenuScreen& menu, int biome) {
    engine::Entity& grid =
        authoring::UiElement(scene, "LevelGrid", *menu.canvas, {{0.5f, 0.5f}, kGridCentre, {0, 0}});
    const int first = FirstLevelOfBiome(biome);
    for (int i = 0; i < kLevelsPerBiome; ++i) {
        BuildLevelButton(scene, menu, grid, first + i,
                         authoring::GridCell(i, kColumns, kRows, kButtonSpacing));
    }
}

// One biome button of the strip: the biome's picture under a frame, its name below.
engine::Entity& BuildBiomeTile(engine::Scene& scene, const MenuScreen& menu, engine::Entity& strip,
                               int biome, bool shown) {
    const std::string n = std::to_string(biome);
    // The strip's origin is the centre of biome 1: its tile sits at 0, biome 2 at 215 and biome 5
    // at 860.
    engine::Entity& tile =
        authoring::UiElement(scene, "Biome " + n, strip,
                             {{0.5f, 0.5f}, {kTileSpacing * (biome - 1), 0}, kThumbnailSize});
    tile.AddComponent<engine::UIImage>(authoring::ImageSprite(scene, n + " day"));
    auto& button = tile.AddComponent<engine::UIButton>();
    authoring::UiPicture(scene, "Biome Frame " + n, tile, {{0.5f, 0.5f}, {0, 0}, kTileSize},
                         "biome_frame");
    constexpr engine::Color kShownName{1, 0.86f, 0.35f, 1};
    authoring::UiLabel(scene, "Biome Name " + n, tile, {{0.5f, 0}, {0, -34}, {215, 44}},
                       std::string(kBiomeNames[biome - 1]),
                       {shown ? 32.0f : 28.0f, shown ? kShownName : engine::Color::White()});
    auto& control = tile.AddComponent<BiomeSelectControl>();
    control.accessSaveData = menu.save;
    control.thisBiomeStartsAtLvl = FirstLevelOfBiome(biome);
    const engine::Ref<AccessSaveData> save(menu.save);
    const engine::Ref<LevelManager> levels(menu.levels);
    // The biome chosen here is the one the menus open at next, and the timer mode's scenery.
    button.onClick = [save, levels, biome] {
        if (!save || !levels) return;
        // Stored before the load is asked for, so the page that opens can already read the new
        // choice.
        save->SetHangryBiome(biome);
        levels->LoadLevel(scene::LevelSelectPage(biome));
    };
    return tile;
}

// Band and strip are siblings on the canvas, so the strip can slide with its tiles while the dark
// band, 4000 units wide, stays put.
void BuildBiomeStrip(engine::Scene& scene, const MenuScreen& menu, int shownBiome) {
    engine::Entity& band =
        authoring::UiElement(scene, "BiomeBand", *menu.canvas, {{0.5f, 0}, {0, 100}, {4000, 200}});
    band.AddComponent<engine::UIImage>().color = {0.16f, 0.10f, 0.05f, 0.4f};
    engine::Entity& strip =
        authoring::UiElement(scene, "BiomeStrip", *menu.canvas, {{0.5f, 0}, {0, 118}, {0, 0}});
    auto& slider = strip.AddComponent<Biome_Slider>();
    slider.accessSaveData = menu.save;
    slider.panel = strip.GetComponent<engine::RectTransform>();
    for (int biome = 1; biome <= kBiomes; ++biome) {
        engine::Entity& tile = BuildBiomeTile(scene, menu, strip, biome, biome == shownBiome);
        // The slider gets the first two tiles only; their centres lie one step of 215 units apart.
        if (biome == 1) slider.biome1 = tile.GetComponent<engine::RectTransform>();
        if (biome == 2) slider.biome2 = tile.GetComponent<engine::RectTransform>();
    }
}

}  // namespace

// biome counts from 1 to kBiomes, while the names are indexed from 0. The menu screen must come
// first: the title, buttons, grid and strip hang on its canvas and are wired to its services.
void BuildLevelSelectPage(engine::Scene& scene, int biome) {
    const MenuScreen menu = BuildMenuScreen(scene, biome, BackgroundController::EDayNightMode::day);
    engine::Entity& title = authoring::UiPicture(scene, "PageTitle", *menu.canvas,
                                                 {{0.5f, 1}, {0, -80}, {600, 120}}, "panel")
                                .entity();
    authoring::UiLabel(scene, "PageName", title, {{0.5f, 0.5f}, {0, 0}, {560, 100}},
                       std::string(kBiomeNames[biome - 1]), {64, kMenuInk});
    BuildGoToButton(scene, menu, {{0, 1}, {150, -80}, {240, 110}}, "Menu", scene::kStart);
    BuildLivesPanel(scene, menu, {{1, 1}, {-255, -80}, {470, 120}});
    BuildLevelGrid(scene, menu, biome);
    BuildBiomeStrip(scene, menu, biome);
}

}  // namespace snaptongue::content
