/*
 * Clears state that several classes keep outside the scenes, one call for each holder; a new
 * holder needs its own line here.
 */
#include "game/process_state.h"

#include "game/audio/music_player.h"
#include "game/play/game_manager.h"
#include "game/progress/access_save_data.h"
#include "game/services/service_settings.h"
#include "game/ui/leader_board_manager.h"

namespace snaptongue {

void ResetProcessState() {
    AccessSaveData::ForgetSharedCopy();
    LeaderBoardManager::ForgetSignIn();
    GameManager::showAdPopUp = true;
    MusicPlayer::ForgetLivePlayer();
    ForgetServiceSettings();
}

}  // namespace snaptongue
