#include "game/progress/life_refill.h"

#include <algorithm>

namespace snaptongue {

LivesDue CreditDueLives(int32_t lives, int64_t stampTicks, int64_t nowTicks, int64_t periodTicks,
                        int32_t maximum, bool belowMaximum) {
    LivesDue due{lives, stampTicks};
    if (!belowMaximum || stampTicks >= nowTicks || periodTicks <= 0) return due;
    // Lives come due at the stamp and every period after it while that moment is past. Both
    // ticks lie within 62 bits, so their difference cannot overflow.
    const int64_t dueCount = (nowTicks - stampTicks - 1) / periodTicks + 1;
    // The first life is credited even to a count at the maximum, as the shared copy was below.
    const int64_t credited =
        std::max<int64_t>(1, std::min<int64_t>(dueCount, int64_t{maximum} - lives));
    // The stamp moves on with each life that leaves the count below the maximum.
    const int64_t moves = std::clamp<int64_t>(int64_t{maximum} - 1 - lives, 0, credited);
    due.lives = static_cast<int32_t>(int64_t{lives} + credited);
    due.stampTicks = stampTicks + moves * periodTicks;
    due.changed = true;
    due.stampMoved = moves > 0;
    return due;
}

}  // namespace snaptongue
