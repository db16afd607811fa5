/*
 * Draws star counts as rows of full and empty sprites and opens the next-level button once a count
 * other than 0 is shown. Both the saved best and the new result go through ShowStars, which never
 * closes the button: after a saved best of 2, a new result of 0 leaves it open.
 */
#include "game/ui/star_score_displayer.h"

#include "engine/core/entity.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"
#include "game/progress/access_save_data.h"

namespace snaptongue {

void StarRowDisplayer::LoadHighScore() {
    if (!accessSaveData) return;
    const int saved = accessSaveData->GetStars(accessSaveData->GetCurrentLevel());
    ShowStars(saved, highScoreStar1.get(), highScoreStar2.get(), highScoreStar3.get());
}

void StarRowDisplayer::LoadNewScore(int newStars) {
    ShowStars(newStars, newScoreStar1.get(), newScoreStar2.get(), newScoreStar3.get());
}

void StarRowDisplayer::ShowStars(int stars, engine::UIImage* first, engine::UIImage* second,
                                 engine::UIImage* third) {
    // Anything but 0, 1 or 2 shows three full stars (3, or a value out of range).
    const int full = stars == 0 || stars == 1 || stars == 2 ? stars : 3;
    engine::UIImage* row[] = {first, second, third};
    // With 2 stars, images 0 and 1 get the full sprite and image 2 the empty one.
    for (int i = 0; i < 3; ++i)
        if (row[i]) row[i]->sprite = i < full ? fullStar : emptyStar;
    if (stars != 0) SetNextLevelOpen(true);
}

void StarRowDisplayer::DimNextLevel() {
    SetNextLevelOpen(false);
}

void StarRowDisplayer::SetNextLevelOpen(bool open) {
    if (!nextLevel) return;
    nextLevel->interactable = open;
    if (auto* picture = nextLevel->entity().GetComponent<engine::UIImage>())
        picture->color = {1, 1, 1, open ? 1.0f : 0.5f};
}

void StarScoreDisplayer::Start() {
    // Has to come first, since loading a saved star opens the button again.
    DimNextLevel();
    LoadHighScore();
}

void HighWaveScoreDisplayer::Start() {
    DimNextLevel();
}

}  // namespace snaptongue
