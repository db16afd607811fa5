/*
 * Fills the leaderboard texts from two sources: the service's score file, read once on opening,
 * and the online boards, asked again on each frame while the screen is open. Update takes the
 * screen request first and runs the online pass after it, so in the frame of opening the online
 * rows already replace the local reports. The static functions only build text from what they are
 * given, and Open and ShowOnline put it into the UI elements. The canvas's enabled flag is the
 * open state.
 */
#include "game/ui/local_leaderboard_screen.h"

#include "engine/core/log.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/ui_text.h"
#include "game/services/boards_game_service.h"
#include "game/services/game_service.h"
#include "game/services/score_log.h"

namespace snaptongue {
namespace {

// "2024-01-01T12:00:00Z" as "2024-01-01 12:00 UTC".
std::string ShownTime(const std::string& time) {
    // The date fills positions 0 to 9, the T stands at 10 and hours and minutes fill 11 to 15,
    // hence the minimum of 16. A time of another shape is shown unchanged.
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

std::string LocalLeaderboardScreen::OnlineBest(const BoardsView& view, const std::string& player) {
    for (const BoardsRow& row : view.around) {
        if (row.player == player)
            return "#" + std::to_string(row.rank) + " of " + std::to_string(view.players) + ": " +
                   std::to_string(row.score);
    }
    return "";
}

std::string LocalLeaderboardScreen::OnlineLines(const BoardsView* view, const std::string& player,
                                                const std::vector<SentGame>& sent,
                                                const std::string& board, size_t waiting,
                                                bool reachable) {
    std::string lines;
    const auto line = [&](const std::string& text) {
        if (!lines.empty()) lines += '\n';
        lines += text;
    };
    const auto row = [&](const BoardsRow& r) {
        line(std::to_string(r.rank) + ". " + (r.player == player ? "You" : r.name) + "   " +
             std::to_string(r.score));
    };
    // Neighbours whose rank the top rows have reached are skipped, and a gap is marked with dots.
    // After top ranks 1 to 3, neighbours 3, 4 and 5 add only 4 and 5; neighbours 9, 10 and 11 add
    // "..." and then all three.
    int64_t shown = 0;  // the last rank shown
    if (view) {
        for (const BoardsRow& r : view->top) {
            row(r);
            shown = r.rank;
        }
        for (const BoardsRow& r : view->around) {
            if (r.rank <= shown) continue;
            if (r.rank > shown + 1) line("...");
            row(r);
            shown = r.rank;
        }
    } else {
        line(reachable ? "Asking the boards..." : "The boards cannot be reached");
    }
    std::string latest;
    int count = 0;
    for (const SentGame& game : sent) {
        // Takes the first three games of this board in the order of the list. The first gets the
        // "Latest: " prefix and the others a comma; a refused game is shown without its score.
        if (game.board != board || count == 3) continue;
        latest +=
            std::string(count++ ? ", " : "Latest: ") +
            (game.status == "refused" ? "refused" : std::to_string(game.score) + " " + game.status);
    }
    if (!latest.empty()) line(latest);
    if (waiting > 0)
        line(std::to_string(waiting) + (waiting == 1 ? " game waits" : " games wait") +
             " to be sent");
    return lines;
}

void LocalLeaderboardScreen::Awake() {
    if (screenCanvas) screenCanvas->enabled = false;
}

void LocalLeaderboardScreen::Update() {
    if (service && service->TakeScreenRequest()) Open();
    if (online && IsOpen()) ShowOnline();
}

void LocalLeaderboardScreen::ShowOnline() {
    for (Board& board : boards) {
        const std::optional<BoardsView>& view = online->View(board.type);
        const std::string best = view ? OnlineBest(*view, online->Player()) : "";
        // With no view yet, or no row for the player, the text stays as it was, which after
        // opening is the local best.
        if (board.best && !best.empty()) board.best->text = best;
        if (board.recentLabel) board.recentLabel->text = kOnlineRowsLabel;
        if (board.recent) {
            board.recent->fontSize = kOnlineFontSize;
            board.recent->text =
                OnlineLines(view ? &*view : nullptr, online->Player(), online->SentGames(),
                            board.type, online->Waiting(), online->Reachable());
        }
    }
}

void LocalLeaderboardScreen::Open() {
    const ScoreFile file = ReadScoreFile(service->File());
    const int damaged = file.damagedLines;
    for (Board& board : boards) {
        const Scoreboard scores = ScoreboardOf(file, board.leaderboardId, kRecentShown);
        if (board.best)
            board.best->text = scores.best ? std::to_string(*scores.best) : std::string(kNoScores);
        if (board.recent) board.recent->text = RecentLines(scores);
    }
    // A file that could not be read is only logged: the screen still opens with whatever the read
    // returned.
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
