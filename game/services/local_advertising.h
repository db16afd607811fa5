#pragma once
// The advertising service where no network one is: its videos are sponsored clips of the
// game's own, drawn over everything by the SponsoredClip component, which also runs its frame
// step. A real network service can take its place behind AdvertisingService.
//
// Initialised with a valid game identifier it has a clip ready a moment later, and again a
// moment after every view. A clip plays for a set time with its Skip button live after a few
// seconds; once it has played out its Close button ends it Finished, Skip ends it Skipped.
// With "no fill" the service offers a clip that never arrives: the view ends Failed. The one
// outcome of a view is delivered by the next frame step, never from inside Show.

#include <optional>
#include <string>

#include "game/services/advertising.h"

namespace engine {
class Log;
}

namespace snaptongue {

class LocalAdvertising final : public AdvertisingService {
  public:
    struct Timing {
        float readySeconds;      // from initialisation, or the end of a view, to the next clip
        float clipSeconds;       // the clip's length
        float skipAfterSeconds;  // Skip is live from here
    };
    static constexpr Timing kLiveTiming{1.0f, 10.0f, 5.0f};
    static constexpr Timing kTestTiming{1.0f, 5.0f, 2.0f};  // test videos: quick to see through

    enum class Phase {
        Uninitialised,
        Loading,    // the next clip is on its way
        Ready,      // a clip can be shown
        Playing,    // the clip runs
        PlayedOut,  // the clip has run to its end and waits for Close
        Ending,     // the outcome waits for the next frame step
    };

    // log may be null.
    LocalAdvertising(bool noFill, engine::Log* log);

    bool IsSupported() const override { return true; }
    // Once: a later call (another button of the screen) changes nothing.
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady(const std::string& placementId) const override;
    bool Show(const std::string& placementId, Outcome outcome) override;

    // The frame step: time passes, and an outcome that is due is delivered.
    void Step(float seconds);
    // The clip's buttons; each does nothing when it is not live, so a second press, or Skip
    // and Close in one frame, still give one outcome.
    void Skip();
    void Close();

    Phase phase() const { return phase_; }
    bool ClipShows() const { return phase_ == Phase::Playing || phase_ == Phase::PlayedOut; }
    bool CanSkip() const;
    bool TestMode() const { return testMode_; }
    const Timing& timing() const { return testMode_ ? kTestTiming : kLiveTiming; }
    float Elapsed() const { return elapsed_; }  // seconds of the clip seen

  private:
    void End(ShowResult result);
    void Note(const std::string& text, bool isError = false) const;

    bool noFill_;
    engine::Log* log_;
    bool testMode_ = false;
    Phase phase_ = Phase::Uninitialised;
    float loadingLeft_ = 0;
    float elapsed_ = 0;
    std::string placement_;
    Outcome outcome_;
    std::optional<ShowResult> result_;
};

const char* ShowResultName(ShowResult result);

}  // namespace snaptongue
