#include "server/verdict.h"

namespace snaptongue::boards {
namespace {

constexpr const char* kTimerScene = "Level_Hangry";
constexpr const char* kCampaignScene = "Level_Campaign";

Verdict Refused(std::string reason) {
    return {GameStatus::refused, std::move(reason), "", 0, 0};
}

// The board a replay's scene counts on, or empty for a scene that is not ranked.
std::string BoardOf(const app::Replay& replay) {
    if (replay.scene == kTimerScene) return kTimerBoard;
    if (replay.scene == kCampaignScene) return kStarsBoard;
    return "";
}

}  // namespace

bool IsBoardName(const std::string& name) {
    return name == kTimerBoard || name == kStarsBoard;
}

Admission Admit(const app::Replay& replay, std::string_view buildId, int64_t frameLimit) {
    if (replay.buildId != buildId) return {"", kVersionRefused};
    if (replay.frameHashes.empty()) return {"", kVersionRefused};
    if (replay.frames > frameLimit)
        return {"", "the replay is longer than a game may be (" + std::to_string(frameLimit) +
                        " frames)"};
    std::string board = BoardOf(replay);
    if (board.empty())
        return {"",
                "only timer-mode games and campaign levels are ranked, not '" + replay.scene + "'"};
    return {std::move(board), ""};
}

Verdict Judge(const std::string& board, const PlayedGame& game, std::optional<int64_t> claimed) {
    if (game.divergedAt > 0)
        return Refused(
            "the replay does not play as it was recorded: it goes another way at frame " +
            std::to_string(game.divergedAt));
    if (game.state != "won" && game.state != "lost")
        return Refused("the replay ends before its game does");
    Verdict verdict{GameStatus::proven, "", board, 0, 0};
    if (board == kTimerBoard) {
        verdict.score = game.result;
    } else if (game.state == "won") {
        verdict.score = game.stars;
        verdict.level = game.level;
    }
    if (claimed && *claimed != verdict.score)
        return Refused("the replay proves " + std::to_string(verdict.score) + ", not the " +
                       std::to_string(*claimed) + " claimed");
    return verdict;
}

}  // namespace snaptongue::boards
