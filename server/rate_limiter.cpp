/*
 * Keeps a token bucket per key and refills it only when it is looked at, from the time passed.
 * Allow and RetryAfter take the mutex; Refilled and Forget rely on their caller for it.
 */
#include "server/rate_limiter.h"

#include <algorithm>
#include <cmath>

namespace snaptongue::boards {

double RateLimiter::Refilled(const Bucket& bucket, Clock::time_point now) const {
    const double seconds = std::chrono::duration<double>(now - bucket.at).count();
    return std::min(burst_, bucket.tokens + seconds * perSecond_);
}

void RateLimiter::Forget(Clock::time_point now) {
    if (now - lastSweep_ < std::chrono::minutes(1)) return;
    lastSweep_ = now;
    // A full bucket behaves just like a new one, so dropping it changes no answer.
    std::erase_if(buckets_,
                  [&](const auto& entry) { return Refilled(entry.second, now) >= burst_; });
}

bool RateLimiter::Allow(const std::string& key, Clock::time_point now) {
    std::lock_guard lock(mutex_);
    Forget(now);
    auto [it, added] = buckets_.try_emplace(key, Bucket{burst_, now});
    Bucket& bucket = it->second;
    bucket.tokens = Refilled(bucket, now);
    bucket.at = now;
    if (bucket.tokens < 1) return false;
    bucket.tokens -= 1;
    return true;
}

int RateLimiter::RetryAfter(const std::string& key, Clock::time_point now) {
    std::lock_guard lock(mutex_);
    const auto it = buckets_.find(key);
    if (it == buckets_.end() || perSecond_ <= 0) return 1;
    // With 0.25 tokens left at 0.5 a second, 0.75 is missing: 1.5 seconds, rounded up to 2.
    const double missing = 1 - Refilled(it->second, now);
    return std::max(1, static_cast<int>(std::ceil(missing / perSecond_)));
}

}  // namespace snaptongue::boards
