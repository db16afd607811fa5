#pragma once
// The refill clock's reckoning of the lives that have come due, as one step: one life at the
// stamp and one more at each further period after it, up to the maximum, with the clock
// keeping its phase. Worked out at once rather than life by life, so that any saved count and
// stamp (a count far below zero, a stamp at the year 1) cost the same and overflow nothing.

#include <cstdint>

namespace snaptongue {

struct LivesDue {
    int32_t lives;         // the count with the due lives credited
    int64_t stampTicks;    // the next due time, UTC ticks
    bool changed = false;  // whether any life was due
    bool stampMoved = false;
};

// `lives` and `stampTicks` as the record holds them; `belowMaximum`: whether the shared copy's
// count is below `maximum` (the clock runs only then).
LivesDue CreditDueLives(int32_t lives, int64_t stampTicks, int64_t nowTicks, int64_t periodTicks,
                        int32_t maximum, bool belowMaximum);

}  // namespace snaptongue
