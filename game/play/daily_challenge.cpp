/*
 * Converts between calendar dates and day numbers, computed as year × 10000 + month × 100 + day,
 * with std::chrono deciding which dates exist.
 */
#include "game/play/daily_challenge.h"

#include <cstdio>

namespace snaptongue {
namespace {

using namespace std::chrono;

year_month_day DateOf(int32_t day) {
    return year_month_day{year{day / 10000}, month{static_cast<unsigned>(day / 100 % 100)},
                          std::chrono::day{static_cast<unsigned>(day % 100)}};
}

int32_t NumberOf(const year_month_day& date) {
    return static_cast<int>(date.year()) * 10000 + static_cast<int>(unsigned(date.month())) * 100 +
           static_cast<int>(unsigned(date.day()));
}

}  // namespace

int32_t UtcDayNumber(system_clock::time_point time) {
    return NumberOf(year_month_day{floor<days>(time)});
}

bool IsDayNumber(int64_t day) {
    // The range test comes first so that the cast to 32 bits loses nothing; ok() then refuses
    // 20270230.
    return day >= 20000101 && day <= 99991231 && DateOf(static_cast<int32_t>(day)).ok();
}

std::string DayText(int32_t day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day / 10000, day / 100 % 100, day % 100);
    return text;
}

int32_t DayBefore(int32_t day) {
    // Going through sys_days crosses month ends: 20270301 gives 20270228, where plain subtraction
    // gives 20270300.
    return NumberOf(year_month_day{sys_days{DateOf(day)} - days{1}});
}

}  // namespace snaptongue
