/*
 * Parses the text of an input field as a level number, then resets the saved progress for it
 * before loading the campaign scene.
 */
#include "game/scenes/jump_to_level.h"

#include <charconv>
#include <string>

#include "engine/uikit/ui_input_field.h"
#include "game/flow/scene_names.h"
#include "game/progress/access_save_data.h"
#include "game/scenes/level_manager.h"

namespace snaptongue {

void JumpToLevel::GoToLevel() {
    if (!inputfield || !accessSaveData) return;
    const std::string& text = inputfield->text;
    int32_t level = 0;
    // from_chars skips no space: "12" gives 12, while " 12", "12a" and an empty text change
    // nothing.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    // The whole text must be one decimal number that fits.
    if (error != std::errc() || end != text.data() + text.size()) return;
    x = level;
    accessSaveData->ResetCutSceneButtonONLY(x);
    accessSaveData->SetCurrentLevel(x);
    if (levelManager) levelManager->LoadLevel(scene::kLevelCampaign);
}

}  // namespace snaptongue
