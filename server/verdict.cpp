/*
 * Decides whether a replay may be played and what the played game is worth. Admit looks only at
 * the replay's own data and picks the board's plain name; Judge later takes that name with the
 * game's outcome and returns a verdict. For a daily game, Judge also adds the day to the board's
 * name, giving the form that IsBoardName accepts. Nothing is stored here, and both give the first
 * reason that applies.
 */
#include "server/verdict.h"

#include "game/flow/scene_names.h"
#include "game/play/daily_challenge.h"

namespace snaptongue::boards {
namespace {

Verdict Refused(std::string reason) {
    return {GameStatus::refused, std::move(reason), "", 0, 0};
}

// The board a replay's scene counts on, or empty for a scene that is not ranked.
std::string BoardOf(const app::Replay& replay) {
    if (replay.scene == scene::kLevelHangry) return kTimerBoard;
    if (replay.scene == scene::kLevelCampaign) return kStarsBoard;
    if (replay.scene == scene::kLevelHangryDaily) return kDailyBoard;
    return "";
}

}  // namespace

bool IsBoardName(const std::string& name) {
    if (name == kTimerBoard || name == kStarsBoard) return true;
    // "daily-" and a day written YYYY-MM-DD.
    const std::string prefix = std::string(kDailyBoard) + "-";
    // The exact length makes the fixed positions below valid: "daily-" and ten characters, 16 in
    // all.
    if (name.size() != prefix.size() + 10 || name.rfind(prefix, 0) != 0) return false;
    const std::string day = name.substr(prefix.size());
    if (day[4] != '-' || day[7] != '-') return false;
    const std::string digits = day.substr(0, 4) + day.substr(5, 2) + day.substr(8, 2);
    if (digits.find_first_not_of("0123456789") != std::string::npos) return false;
    // Exactly eight digits are left, so the conversion cannot throw or overflow: "2027-01-03"
    // becomes 20270103.
    return IsDayNumber(std::stoll(digits));
}

Admission Admit(const app::Replay& replay, std::string_view buildId, int64_t frameLimit) {
    if (replay.buildId != buildId) return {"", kVersionRefused};
    if (replay.frameHashes.empty()) return {"", kVersionRefused};
    // A replay of exactly frameLimit frames is still admitted.
    if (replay.frames > frameLimit)
        return {"", "the replay is longer than a game may be (" + std::to_string(frameLimit) +
                        " frames)"};
    std::string board = BoardOf(replay);
    if (board.empty())
        return {"",
                "only timer-mode games and campaign levels are ranked, not '" + replay.scene + "'"};
    return {std::move(board), ""};
}

Verdict Judge(const std::string& board, const PlayedGame& game, std::optional<int64_t> claimed,
              int32_t today) {
    if (game.divergedAt > 0)
        return Refused(
            "the replay does not play as it was recorded: it goes another way at frame " +
            std::to_string(game.divergedAt));
    if (game.state != "won" && game.state != "lost")
        return Refused("the replay ends before its game does");
    // A lost campaign game matches no branch below: it stays proven with score and level 0.
    Verdict verdict{GameStatus::proven, "", board, 0, 0};
    if (board == kDailyBoard) {
        // A daily game's seed is its day written as a number, 20270103 for 2027-01-03, so the seed
        // itself names the board.
        const int64_t day = static_cast<int64_t>(game.seed);
        if (!IsDayNumber(day)) return Refused("the daily challenge was not played on a day's seed");
        // The day before still counts, so a game begun late in the day is not lost at midnight: on
        // 20270101, 20261231 is accepted too.
        if (day != today && day != DayBefore(today))
            return Refused("the daily challenge of " + DayText(static_cast<int32_t>(day)) +
                           " is over");
        verdict.board = std::string(kDailyBoard) + "-" + DayText(static_cast<int32_t>(day));
        verdict.score = game.result;
    } else if (board == kTimerBoard) {
        verdict.score = game.result;
    } else if (game.state == "won") {
        verdict.score = game.stars;
        verdict.level = game.level;
    }
    // Compared last, once the score is settled. Without a claim the proven score stands; a claim
    // of 12 against a proven 10 refuses the game instead of correcting it.
    if (claimed && *claimed != verdict.score)
        return Refused("the replay proves " + std::to_string(verdict.score) + ", not the " +
                       std::to_string(*claimed) + " claimed");
    return verdict;
}

}  // namespace snaptongue::boards
