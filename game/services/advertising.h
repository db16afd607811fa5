#pragma once
// The rewarded-video advertising service as the game uses it: whether it can work here, its
// set-up with the game's identifier, whether a placement has a video ready, and showing one,
// whose single outcome comes back later on the main thread.

#include <functional>
#include <string>

namespace snaptongue {

enum class ShowResult { Failed, Skipped, Finished };

class AdvertisingService {
  public:
    using Outcome = std::function<void(ShowResult)>;

    virtual ~AdvertisingService() = default;
    virtual bool IsSupported() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    // False when the placement has nothing to show now (nothing is shown, no outcome follows).
    virtual bool Show(const std::string& placementId, Outcome outcome) = 0;
};

}  // namespace snaptongue
