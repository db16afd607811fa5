/*
 * Fills the shelf of bug cards once at start and opens the card of a bug already met. Start
 * decides for each card from its trophy or from KindMet, which reads the first-meeting flags and,
 * for bosses, the stars of a level. The answers stay in met_, which ShowCard consults through Met,
 * so progress made later shows only after Start runs again. Cards count from 1, while the slots,
 * trophies and met_ count from 0.
 */
#include "game/ui/bestiary_shelf.h"

#include <string_view>

#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/platform/save_data.h"
#include "game/play/campaign_levels.h"
#include "game/play/spawn_kinds.h"
#include "game/progress/access_save_data.h"
#include "game/ui/popup_beastiary.h"

namespace snaptongue {
namespace {

constexpr engine::Color kUnmetShape{0.08f, 0.06f, 0.05f, 0.85f};
constexpr int kLastCampaignLevel = 100;

// The first-meeting flag of each kind that has one.
struct KeyFlag {
    // Ties a card's key to its index in the save's bug_Tutorial, where a cleared entry means the
    // kind has been met.
    std::string_view key;
    int flag;
};
constexpr KeyFlag kFlags[] = {
    {kinds::kRegular.bestiaryKey, kinds::kRegular.firstMeetingFlag},
    {kinds::kGnat.bestiaryKey, kinds::kGnat.firstMeetingFlag},
    {kinds::kMosquito.bestiaryKey, kinds::kMosquito.firstMeetingFlag},
    {kinds::kHangry.bestiaryKey, kinds::kHangry.firstMeetingFlag},
    {kinds::kFreeze.bestiaryKey, kinds::kFreeze.firstMeetingFlag},
    {kinds::kGold.bestiaryKey, kinds::kGold.firstMeetingFlag},
    {kinds::kBee.bestiaryKey, kinds::kBee.firstMeetingFlag},
    {kinds::kClownMoth.bestiaryKey, kinds::kClownMoth.firstMeetingFlag},
    {kinds::kTarvelMoth.bestiaryKey, kinds::kTarvelMoth.firstMeetingFlag},
    {kinds::kImperialMoth.bestiaryKey, kinds::kImperialMoth.firstMeetingFlag},
    {kinds::kHorsefly.bestiaryKey, kinds::kHorsefly.firstMeetingFlag},
    {kinds::kDeerfly.bestiaryKey, kinds::kDeerfly.firstMeetingFlag},
    {kinds::kLadybug.bestiaryKey, kinds::kLadybug.firstMeetingFlag},
    {kinds::kStinkbug.bestiaryKey, kinds::kStinkbug.firstMeetingFlag},
    {kinds::kLightingBugKey, kinds::kLightingBugFlag},
};

// The bosses' keys in the order of a level's boss counts.
constexpr std::string_view kBossKeys[] = {"dragonfly", "DH", "rhino", "cicada", "queenbee"};

// The first campaign level a boss flies in; 0 if none.
int FirstLevelOfBoss(size_t boss) {
    // Counts upward, so the first hit is the lowest level. The boss index is a place in kBossKeys:
    // 2, the rhino, reads bosses[2].
    for (int level = 1; level <= kLastCampaignLevel; ++level)
        if (CampaignLevelContent(level).bosses[boss] > 0) return level;
    return 0;
}

}  // namespace

bool BestiaryShelf::KindMet(int card) const {
    const SaveData saved = accessSaveData->GetSaveData();
    // A key found in kFlags is settled by its flag alone; the boss search runs only for the
    // others.
    const std::string_view key = Popup_Beastiary::CardKey(card);
    for (const KeyFlag& k : kFlags)
        if (k.key == key) return !saved.bug_Tutorial[k.flag];  // its card has been shown
    for (size_t boss = 0; boss < std::size(kBossKeys); ++boss) {
        if (kBossKeys[boss] != key) continue;
        const int level = FirstLevelOfBoss(boss);
        // A star on the first level with the boss counts as having met it. Level 0 means no level
        // has it, and is ruled out before the stars are asked for.
        return level > 0 && accessSaveData->GetStars(level) > 0;
    }
    // A key in neither table counts as unmet, so such a card can open only through its trophy.
    return false;
}

void BestiaryShelf::Start() {
    int count = 0;
    for (int card = 1; card <= Popup_Beastiary::kCards; ++card) {
        // Card 1 has trophy 0. A trophy settles the matter without KindMet being called.
        const bool met = accessSaveData->GetTrophy(card - 1) || KindMet(card);
        met_[card - 1] = met;
        count += met;
        Slot& slot = slots[card - 1];
        // Only unmet pictures are tinted; a met one keeps its authored colour.
        if (slot.picture && !met) slot.picture->color = kUnmetShape;
        if (slot.name) slot.name->text = met ? slot.displayName : "???";
        if (slot.button) slot.button->interactable = met;
    }
    if (tally)
        tally->text =
            std::to_string(count) + " of " + std::to_string(Popup_Beastiary::kCards) + " bugs met";
}

bool BestiaryShelf::Met(int card) const {
    // The range is tested first, so card 0 or one past the last gives false and never indexes
    // met_.
    return card >= 1 && card <= Popup_Beastiary::kCards && met_[card - 1];
}

void BestiaryShelf::ShowCard(int card) {
    if (!Met(card) || !popupBeastiary) return;
    // The strip moves from where it stands: put it back first, so each card lands in view.
    if (popupBeastiary->panel) popupBeastiary->panel->anchoredPosition.x = 0;
    popupBeastiary->ShowBugNumber(Popup_Beastiary::CardKey(card));
}

}  // namespace snaptongue
