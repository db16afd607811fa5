/*
 * Plays the part of a platform's game service on the local machine, with answers that arrive after
 * a short delay. Authenticate and ReportScore settle their result at once and leave a callback
 * with Later; DeliverAnswers counts the delays down and runs what is due. Without regular calls to
 * it no answer arrives.
 */
#include "game/services/game_service.h"

#include <chrono>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "game/services/score_log.h"

namespace snaptongue {

LocalGameService::LocalGameService(std::filesystem::path dataFolder, engine::Log* log,
                                   const engine::Clock* clock, bool playerSignsIn)
    : file_(std::move(dataFolder) / kFileName),
      log_(log),
      clock_(clock),
      playerSignsIn_(playerSignsIn) {}

void LocalGameService::Activate() {
    active_ = true;
    if (log_) log_->Info("Local game service active: scores go to " + file_.string());
}

void LocalGameService::Later(float seconds, std::function<void()> deliver) {
    pending_.push_back({seconds, std::move(deliver)});
}

void LocalGameService::Authenticate(Answer answer) {
    ++authenticationRequests_;
    // The result is captured now, and the callback holds no pointer to the service. An empty
    // answer is allowed and simply not called.
    Later(kSignInSeconds, [answer = std::move(answer), success = playerSignsIn_] {
        if (answer) answer(success);
    });
}

void LocalGameService::ReportScore(int64_t value, const std::string& leaderboardId, Answer answer) {
    // Recorded before the write, so posts_ has the score even when the file could not take it; the
    // answer then reports false.
    posts_.push_back({leaderboardId, value});
    const auto now = clock_ ? clock_->Now() : std::chrono::system_clock::now();
    std::string error;
    const bool written = AppendScoreReport(file_, {leaderboardId, value, UtcTimeText(now)}, error);
    if (!written && log_)
        log_->Warning("Leaderboard post not written to " + file_.string() + ": " + error);
    Later(kReportSeconds, [answer = std::move(answer), written] {
        if (answer) answer(written);
    });
}

void LocalGameService::ShowLeaderboardUI() {
    screenRequested_ = true;
    if (log_) log_->Info("Local leaderboards from " + file_.string());
}

// Reading clears the request, so several made since the last call open the screen once.
bool LocalGameService::TakeScreenRequest() {
    const bool requested = screenRequested_;
    screenRequested_ = false;
    return requested;
}

void LocalGameService::DeliverAnswers(float seconds) {
    // Taken out first: an answer may ask for more, and those wait for their own time.
    std::vector<std::function<void()>> due;
    // Answers due in one step run in the order they were asked for, not by delay. A step of 0.5
    // seconds releases a sign-in (0.5) and a later report (0.2) together, the sign-in first.
    for (auto it = pending_.begin(); it != pending_.end();) {
        it->secondsLeft -= seconds;
        if (it->secondsLeft <= 0) {
            due.push_back(std::move(it->deliver));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Runs after the loop because an answer may call Later, and growing pending_ would invalidate
    // the iterator.
    for (auto& deliver : due) deliver();
}

}  // namespace snaptongue
