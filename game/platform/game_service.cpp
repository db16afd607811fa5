/*
 * Scores go to disk as soon as they are reported, while the answers to sign-ins and reports wait
 * in a queue. DeliverAnswers runs that queue, so a caller is not called back from inside its own
 * request.
 */
#include "game/platform/game_service.h"

#include <fstream>

#include "engine/core/log.h"
#include "game/platform/analytics.h"

namespace snaptongue {

LocalGameService::LocalGameService(std::filesystem::path dataFolder, engine::Log* log)
    : file_(std::move(dataFolder) / kFileName), log_(log) {}

void LocalGameService::Activate() {
    active_ = true;
    if (log_) log_->Info("Local game service active: scores go to " + file_.string());
}

void LocalGameService::Authenticate(Answer answer) {
    ++authenticationRequests_;
    // The local player needs no account; the answer still comes later, as a platform's would.
    pending_.push_back([answer = std::move(answer)] {
        if (answer) answer(true);
    });
}

void LocalGameService::ReportScore(int64_t value, const std::string& leaderboardId, Answer answer) {
    const ScorePost post{leaderboardId, value};
    posts_.push_back(post);
    const bool written = AppendPost(post);
    pending_.push_back([answer = std::move(answer), written] {
        if (answer) answer(written);
    });
}

// The file is opened anew in append mode for each post, so the lines of earlier runs stay in
// place.
bool LocalGameService::AppendPost(const ScorePost& post) {
    std::ofstream out(file_, std::ios::app);
    out << "{\"leaderboard\":" << JsonQuoted(post.leaderboardId) << ",\"value\":" << post.value
        << "}\n";
    // Flushing first brings a failure of the buffered write into the stream state, which the
    // warning and the result both read.
    out.flush();
    if (!out && log_) log_->Warning("Leaderboard post not written to " + file_.string());
    return static_cast<bool>(out);
}

void LocalGameService::ShowLeaderboardUI() {
    if (!log_) return;
    log_->Info("Local leaderboards: " + std::to_string(posts_.size()) + " posts this run, in " +
               file_.string());
}

void LocalGameService::DeliverAnswers() {
    // An answer may ask for more; those wait for the next delivery.
    auto answers = std::move(pending_);
    // A moved-from vector is valid but not certain to be empty, so it is cleared before callbacks
    // can queue into it.
    pending_.clear();
    for (auto& deliver : answers) deliver();
}

}  // namespace snaptongue
