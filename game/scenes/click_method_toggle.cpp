/*
 * Flips the saved aiming method, then sets the label from the saved value, where true means throw.
 */
#include "game/scenes/click_method_toggle.h"

#include "engine/uikit/ui_text.h"
#include "game/progress/access_save_data.h"

namespace snaptongue {

void ClickMethodToggle::Toggle() {
    accessSaveData->SetClickMethod(!accessSaveData->GetClickMethod());
    Show();
}

void ClickMethodToggle::Show() {
    if (label) label->text = accessSaveData->GetClickMethod() ? kThrowLabel : kTapLabel;
}

}  // namespace snaptongue
