/*
 * Writes the saved best, at start, and a result passed in by the caller as plain numbers; a text
 * reference that is unset is skipped.
 */
#include "game/ui/wave_score_displayer.h"

#include <string>

#include "engine/uikit/ui_text.h"
#include "game/progress/access_save_data.h"

namespace snaptongue {

void WaveScoreDisplayer::LoadHighScore() {
    if (accessSaveData && highWave)
        highWave->text = std::to_string(accessSaveData->GetHighestHangryWave());
}

void WaveScoreDisplayer::LoadNewScore(int currentWave) {
    if (newWave) newWave->text = std::to_string(currentWave);
}

}  // namespace snaptongue
