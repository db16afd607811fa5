/*
 * Sets up the level-select pages from the saved stars. Each component reads the save once in its
 * Start and changes only its own widgets, so stars won later do not show until a page starts
 * again. Zero stars on a level means it has not been passed, and that one test drives the locks,
 * the biome buttons and the position of the strip.
 */
#include "game/scenes/level_select.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/entity.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/progress/access_save_data.h"

namespace snaptongue {
namespace {

// The level number on the label; a label that holds none reads as 0.
int32_t LevelOfLabel(const engine::Entity& button) {
    const auto* label = button.GetComponentInChildren<engine::UIText>();
    if (!label) return 0;
    int32_t level = 0;
    const std::string& text = label->text;
    // The parse result is ignored on purpose: on failure from_chars leaves level at 0. Only
    // leading digits count, so "12" gives 12 and "Level 12" gives 0.
    std::from_chars(text.data(), text.data() + text.size(), level);
    return level;
}

engine::UIImage* ChildImage(const engine::Entity& button, const char* name) {
    const engine::Entity* child = button.FindChild(name);
    return child ? child->GetComponent<engine::UIImage>() : nullptr;
}

// The last levels of biomes 4, 3, 2 and 1, furthest first, with the page each one opens.
struct StripPage {
    int lastLevel;
    int page;
};
// The order matters: the search in Biome_Slider::Start stops at the first entry whose level has
// stars.
constexpr StripPage kStripPages[] = {{80, 4}, {60, 3}, {40, 2}, {20, 1}};

}  // namespace

void LevelStarController::Start() {
    levelRequest = LevelOfLabel(entity());
    star1 = ChildImage(entity(), "star1");
    star2 = ChildImage(entity(), "star2");
    star3 = ChildImage(entity(), "star3");
    // Level 1 has no level before it and is never locked; the first test also keeps a label
    // without a number from being looked up as level -1.
    if (levelRequest > 1 && accessSaveData->GetStars(levelRequest - 1) == 0) {
        Lock();
        return;
    }
    // Checked after the lock, so a button that lacks star images can still be locked.
    if (!star1 || !star2 || !star3) return;
    const int stars = accessSaveData->GetStars(levelRequest);
    if (stars < 1 || stars > 3) return;  // as authored: empty
    // Holds pointers to the three references, so that a star count can index them: 2 stars change
    // star1 and star2 and leave star3 as authored.
    engine::Ref<engine::UIImage>* row[] = {&star1, &star2, &star3};
    for (int i = 0; i < stars; ++i) (*row[i])->sprite = completedStarImage;
}

void LevelStarController::Lock() {
    locked_ = true;
    if (auto* picture = GetComponent<engine::UIImage>()) picture->sprite = lockImage;
    // Locking disables the button component itself, while a closed biome button only stops being
    // interactable.
    if (auto* button = GetComponent<engine::UIButton>()) button->enabled = false;
    if (const engine::Entity* text = entity().FindChild("Text")) {
        if (auto* label = text->GetComponent<engine::UIText>()) label->enabled = false;
    }
}

void BiomeSelectControl::Start() {
    if (accessSaveData->GetStars(thisBiomeStartsAtLvl - 1) != 0) return;
    if (auto* button = GetComponent<engine::UIButton>()) button->interactable = false;
}

void Biome_Slider::Start() {
    if (!panel) return;
    // Without both buttons the distance keeps its authored value.
    if (biome1 && biome2)
        canvasDistance = std::abs(biome1->anchoredPosition.x - biome2->anchoredPosition.x);
    biomeNum = 0;
    for (const StripPage& p : kStripPages) {
        if (accessSaveData->GetStars(p.lastLevel) != 0) {
            biomeNum = p.page;
            break;
        }
    }
    // The strip moves left by one button distance per page. With stars on level 40 but none on 60
    // or 80, the page is 2, so a distance of 800 shifts the panel by -1600.
    position = panel->anchoredPosition.x - canvasDistance * static_cast<float>(biomeNum);
    panel->anchoredPosition.x = position;
}

}  // namespace snaptongue
