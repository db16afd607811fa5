/*
 * Simulates a sponsored-clip service as a state machine driven by Step. A valid Initialize starts
 * Loading, which leads to Ready, and Show leads to Playing and then PlayedOut. Skip, Close or a
 * missing video lead to Ending, from which Step tells the outcome and loads the next clip.
 * Outcomes are called only from Step, never from inside Show, Skip or Close.
 */
#include "game/services/local_advertising.h"

#include <utility>

#include "engine/core/log.h"
#include "game/services/service_settings.h"

namespace snaptongue {

// The switch has no default, so a compiler can warn when a new result is not handled; the return
// after it covers every path.
const char* ShowResultName(ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            return "Failed";
        case ShowResult::Skipped:
            return "Skipped";
        case ShowResult::Finished:
            break;
    }
    return "Finished";
}

LocalAdvertising::LocalAdvertising(bool noFill, engine::Log* log) : noFill_(noFill), log_(log) {}

void LocalAdvertising::Note(const std::string& text, bool isError) const {
    if (!log_) return;
    if (isError)
        log_->Error(text);
    else
        log_->Info(text);
}

void LocalAdvertising::Initialize(const std::string& gameId, bool testMode) {
    // A repeated call is ignored, so it cannot restart the loading or cut off a clip. After a
    // refused identifier the phase is still Uninitialised and the next call is checked afresh.
    if (phase_ != Phase::Uninitialised) return;
    if (!IsAdvertisingGameId(gameId)) {
        // As a network service refuses an account it does not know: no video, ever.
        Note("Sponsored clips off: the game identifier \"" + gameId + "\" is not 7 digits", true);
        return;
    }
    testMode_ = testMode;
    phase_ = Phase::Loading;
    loadingLeft_ = timing().readySeconds;
    Note("Sponsored clips for game " + gameId + (testMode ? " (test videos)" : ""));
}

bool LocalAdvertising::IsReady(const std::string& placementId) const {
    return phase_ == Phase::Ready && !placementId.empty();
}

// True promises that the outcome will come from a later Step, even when no video arrived. On false
// the outcome is dropped without a call.
bool LocalAdvertising::Show(const std::string& placementId, Outcome outcome) {
    if (!IsReady(placementId)) return false;
    placement_ = placementId;
    outcome_ = std::move(outcome);
    elapsed_ = 0;
    if (noFill_) {
        Note("Sponsored clip for " + placementId + ": no video arrived");
        End(ShowResult::Failed);
        return true;
    }
    phase_ = Phase::Playing;
    Note("Sponsored clip for " + placementId + " starts");
    return true;
}

// Only while the clip plays: once it has played out, Close is the way on and the result is
// Finished.
bool LocalAdvertising::CanSkip() const {
    return phase_ == Phase::Playing && elapsed_ >= timing().skipAfterSeconds;
}

void LocalAdvertising::Skip() {
    if (CanSkip()) End(ShowResult::Skipped);
}

void LocalAdvertising::Close() {
    if (phase_ == Phase::PlayedOut) End(ShowResult::Finished);
}

// Sets both together, because Step reads result_ without a check when the phase is Ending.
void LocalAdvertising::End(ShowResult result) {
    phase_ = Phase::Ending;
    result_ = result;
}

// Each call makes at most one change of phase, and time left over is not carried into the next: a
// long step that ends the loading leaves the service Ready.
void LocalAdvertising::Step(float seconds) {
    switch (phase_) {
        case Phase::Loading:
            loadingLeft_ -= seconds;
            if (loadingLeft_ <= 0) phase_ = Phase::Ready;
            break;
        case Phase::Playing:
            elapsed_ += seconds;
            if (elapsed_ >= timing().clipSeconds) {
                // Held at the clip's length, so a long frame never shows more time than the clip
                // has.
                elapsed_ = timing().clipSeconds;
                phase_ = Phase::PlayedOut;
            }
            break;
        case Phase::Ending: {
            // The next clip loads before the outcome is told, so an outcome that asks to show
            // again finds the service busy rather than in the middle of a view.
            const ShowResult result = *result_;
            // Moved to a local and the member cleared, so the callback is told once and survives
            // whatever it does to this service. It may be empty.
            Outcome outcome = std::move(outcome_);
            outcome_ = nullptr;
            result_.reset();
            phase_ = Phase::Loading;
            loadingLeft_ = timing().readySeconds;
            Note("Sponsored clip for " + placement_ + " ended: " + ShowResultName(result));
            if (outcome) outcome(result);
            break;
        }
        case Phase::Uninitialised:
        case Phase::Ready:
        // A clip that has played out waits for Close however long that takes.
        case Phase::PlayedOut:
            break;
    }
}

}  // namespace snaptongue
