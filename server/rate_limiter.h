#pragma once
// Rate limits per key (a player, an address): a bucket of `burst` requests that refills at
// `perMinute`. Buckets left full long enough are forgotten, so the table stays small.

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace snaptongue::boards {

class RateLimiter {
  public:
    using Clock = std::chrono::steady_clock;
    RateLimiter(double perMinute, double burst) : perSecond_(perMinute / 60), burst_(burst) {}

    // True, and one request taken, when `key` may make a request now.
    bool Allow(const std::string& key, Clock::time_point now = Clock::now());
    // Seconds until `key` may ask again (for Retry-After), at least 1.
    int RetryAfter(const std::string& key, Clock::time_point now = Clock::now());

  private:
    struct Bucket {
        double tokens;
        Clock::time_point at;
    };
    double Refilled(const Bucket& bucket, Clock::time_point now) const;
    void Forget(Clock::time_point now);

    double perSecond_;
    double burst_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    Clock::time_point lastSweep_{};
};

}  // namespace snaptongue::boards
