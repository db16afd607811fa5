// The bestiary scene "Trophy": a shelf of the twenty bug cards, met kinds in colour with their
// names, the others as dark shapes. A met kind's card opens on a press.

#include <string>

#include "content/authoring.h"
#include "content/bestiary_cards.h"
#include "content/menu_parts.h"
#include "content/popups.h"
#include "content/scene_table.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/flow/scene_names.h"
#include "game/progress/access_save_data.h"
#include "game/scenes/bestiary_shelf.h"
#include "game/ui/popup_beastiary.h"

namespace snaptongue::content {

using authoring::Place;

namespace {

// Builds the shelf as a grid of pressable cards and hands every slot's widgets to one
// BestiaryShelf, which also holds the save, the popup and the tally. The slots are laid out
// without asking which kinds are met; their names start blank. A press goes from the slot's button
// through the shelf control to the card with that number.
constexpr int kColumns = 5;
// Integer division: twenty cards in 5 columns give 4 rows, but a count that is not a multiple of 5
// would leave the last partial row out of the layout.
constexpr int kRows = Popup_Beastiary::kCards / kColumns;
constexpr engine::Vec2 kSlotSize{300, 190};
// Measured from centre to centre, so it must exceed the slot size; the gaps are 30 across and 15
// down.
constexpr engine::Vec2 kSlotSpacing{330, 205};
constexpr engine::Vec2 kShelfCentre{0, -45};

void BuildSlot(engine::Scene& scene, engine::Entity& shelf, BestiaryShelf& shelfControl,
               int index) {
    // Slots count from 0 and cards from 1: index 0 is card 1, named "Shelf 1" and stored in
    // slots[0].
    const Card card = BestiaryCard(index + 1);
    const engine::Vec2 at = authoring::GridCell(index, kColumns, kRows, kSlotSpacing);
    const std::string n = std::to_string(index + 1);
    engine::Entity& e =
        authoring::UiElement(scene, "Shelf " + n, shelf, {{0.5f, 0.5f}, at, kSlotSize});
    e.AddComponent<engine::UIImage>(authoring::ImageSprite(scene, "card"));
    auto& button = e.AddComponent<engine::UIButton>();
    auto& picture =
        authoring::UiPicture(scene, "Shelf Picture " + n, e, {{0.5f, 0.5f}, {0, 22}, {170, 120}},
                             std::string(card.image));
    // Keeps a bug's proportions when its image does not match the 170 by 120 box.
    picture.preserveAspect = true;
    auto& name = authoring::UiLabel(scene, "Shelf Name " + n, e, {{0.5f, 0}, {0, 32}, {280, 50}},
                                    "", {30, kMenuInk});
    BestiaryShelf::Slot& slot = shelfControl.slots[index];
    slot.picture = &picture;
    slot.name = &name;
    slot.button = &button;
    slot.displayName = std::string(card.name);
    // The handler checks this Ref before use and holds its own copy of the card number, so it does
    // not rely on BuildSlot's locals after the return.
    const engine::Ref<BestiaryShelf> control(shelfControl);
    const int cardNumber = index + 1;
    button.onClick = [control, cardNumber] {
        if (control) control->ShowCard(cardNumber);
    };
}

}  // namespace

void BuildTrophy(engine::Scene& scene) {
    const MenuScreen menu = BuildMenuScreen(scene, 1, BackgroundController::EDayNightMode::sunset);
    engine::Entity& title = authoring::UiPicture(scene, "ShelfTitle", *menu.canvas,
                                                 {{0.5f, 1}, {0, -95}, {760, 140}}, "panel")
                                .entity();
    authoring::UiLabel(scene, "ShelfHeading", title, {{0.5f, 0.5f}, {0, 18}, {720, 80}}, "Bestiary",
                       {64, kMenuInk});
    BuildGoToButton(scene, menu, {{0, 1}, {150, -80}, {240, 110}}, "Menu", scene::kStart);

    auto& shelf = scene.CreateEntity("BestiaryShelf").AddComponent<BestiaryShelf>();
    shelf.accessSaveData = menu.save;
    shelf.popupBeastiary = &BuildBestiary(scene, BestiaryRibbon::None);
    shelf.tally = &authoring::UiLabel(scene, "ShelfTally", title,
                                      {{0.5f, 0.5f}, {0, -40}, {720, 50}}, "", {34, kMenuInk});
    // A zero-sized parent that serves only as the grid's origin; moving kShelfCentre shifts all
    // the slots together.
    engine::Entity& grid =
        authoring::UiElement(scene, "Shelf", *menu.canvas, {{0.5f, 0.5f}, kShelfCentre, {0, 0}});
    for (int i = 0; i < Popup_Beastiary::kCards; ++i) BuildSlot(scene, grid, shelf, i);
}

}  // namespace snaptongue::content
