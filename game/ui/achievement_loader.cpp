/*
 * Start reads the saved record once and sets both images from it; a missing image is passed over,
 * but accessSaveData must be set.
 */
#include "game/ui/achievement_loader.h"

#include "engine/core/entity.h"
#include "engine/uikit/ui_image.h"
#include "game/progress/access_save_data.h"

namespace snaptongue {

void AchievementLoader::Start() {
    const engine::Entity* mark = entity().FindChild(kCheckMarkChild);
    checkMark = mark ? mark->GetComponent<engine::UIImage>() : nullptr;
    const bool won = accessSaveData->GetAchievementWon(achievementNumber);
    if (auto* image = GetComponent<engine::UIImage>()) image->color = {1, 1, 1, won ? 1.0f : 0.5f};
    if (checkMark) checkMark->enabled = won;
}

}  // namespace snaptongue
