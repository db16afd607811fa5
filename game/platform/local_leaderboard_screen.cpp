/*
 * Polls the service for a request to show the leaderboards, then fills the boards from the score
 * file and enables the canvas. The file is read once per opening and shared by the boards, so a
 * score reported while the screen is open shows at the next opening.
 */
#include "game/platform/local_leaderboard_screen.h"

#include "engine/core/log.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/ui_text.h"
#include "game/platform/game_service.h"
#include "game/platform/score_log.h"

namespace snaptongue {
namespace {

// "2024-01-01T12:00:00Z" as "2024-01-01 12:00 UTC".
std::string ShownTime(const std::string& time) {
    // The minutes end at index 15, so 16 characters are the least that can be cut; other text is
    // shown unchanged. Seconds are dropped, not rounded.
    if (time.size() < 16 || time[10] != 'T') return time;
    return time.substr(0, 10) + " " + time.substr(11, 5) + " UTC";
}

}  // namespace

std::string LocalLeaderboardScreen::RecentLines(const Scoreboard& board) {
    std::string lines;
    for (const ScoreReport& report : board.recent) {
        if (!lines.empty()) lines += '\n';
        lines += std::to_string(report.value);
        if (!report.time.empty()) lines += "   " + ShownTime(report.time);
    }
    return lines;
}

void LocalLeaderboardScreen::Awake() {
    if (screenCanvas) screenCanvas->enabled = false;
}

void LocalLeaderboardScreen::Update() {
    if (service && service->TakeScreenRequest()) Open();
}

// Uses the service without a null test, relying on Update having made it.
void LocalLeaderboardScreen::Open() {
    const ScoreFile file = ReadScoreFile(service->File());
    const int damaged = file.damagedLines;
    for (Board& board : boards) {
        const Scoreboard scores = ScoreboardOf(file, board.leaderboardId, kRecentShown);
        if (board.best)
            board.best->text = scores.best ? std::to_string(*scores.best) : std::string(kNoScores);
        if (board.recent) board.recent->text = RecentLines(scores);
    }
    // A read problem or damaged lines only lead to warnings; the screen still opens with what was
    // read.
    if (!file.problem.empty()) log().Warning("Leaderboards not read: " + file.problem);
    if (damaged > 0) {
        log().Warning(std::to_string(damaged) + " damaged lines of " + service->File().string() +
                      " left out of the leaderboards");
    }
    if (screenCanvas) screenCanvas->enabled = true;
}

void LocalLeaderboardScreen::Close() {
    if (screenCanvas) screenCanvas->enabled = false;
}

bool LocalLeaderboardScreen::IsOpen() const {
    return screenCanvas && screenCanvas->enabled;
}

}  // namespace snaptongue
