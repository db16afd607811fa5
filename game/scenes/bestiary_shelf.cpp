#include "game/scenes/bestiary_shelf.h"

#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/bugs/bug_kinds.h"
#include "game/play/campaign_levels.h"
#include "game/progress/access_save_data.h"
#include "game/save/save_data.h"
#include "game/ui/popup_beastiary.h"

namespace snaptongue {
namespace {

constexpr engine::Color kUnmetShape{0.08f, 0.06f, 0.05f, 0.85f};
constexpr int kLastCampaignLevel = 100;

// The first campaign level a boss flies in; 0 if none.
int FirstLevelOfBoss(size_t boss) {
    for (int level = 1; level <= kLastCampaignLevel; ++level)
        if (CampaignLevelContent(level).bosses[boss] > 0) return level;
    return 0;
}

}  // namespace

bool BestiaryShelf::KindMet(int card) const {
    const BugKindInfo* kind = KindWithCard(card);
    if (!kind) return false;
    // Its first-meeting card has been shown; a boss, once its first level has a star.
    if (kind->firstMeetingFlag >= 0)
        return !accessSaveData->GetSaveData().bug_Tutorial[kind->firstMeetingFlag];
    const int level = FirstLevelOfBoss(static_cast<size_t>(kind->parameter));
    return level > 0 && accessSaveData->GetStars(level) > 0;
}

void BestiaryShelf::Start() {
    int count = 0;
    for (int card = 1; card <= Popup_Beastiary::kCards; ++card) {
        const bool met = accessSaveData->GetTrophy(card - 1) || KindMet(card);
        met_[card - 1] = met;
        count += met;
        Slot& slot = slots[card - 1];
        if (slot.picture && !met) slot.picture->color = kUnmetShape;
        if (slot.name) slot.name->text = met ? slot.displayName : "???";
        if (slot.button) slot.button->interactable = met;
    }
    if (tally)
        tally->text =
            std::to_string(count) + " of " + std::to_string(Popup_Beastiary::kCards) + " bugs met";
}

bool BestiaryShelf::Met(int card) const {
    return card >= 1 && card <= Popup_Beastiary::kCards && met_[card - 1];
}

void BestiaryShelf::ShowCard(int card) {
    if (!Met(card) || !popupBeastiary) return;
    // The strip moves from where it stands: put it back first, so each card lands in view.
    if (popupBeastiary->panel) popupBeastiary->panel->anchoredPosition.x = 0;
    popupBeastiary->ShowBugNumber(Popup_Beastiary::CardKey(card));
}

}  // namespace snaptongue
