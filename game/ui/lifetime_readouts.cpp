/*
 * Keeps two menu texts current, each through a routine that rereads its total from the save data
 * ten times a second. Each Start fills its text, then starts the loop, which ends once
 * keepRefreshing is found false. The star total is shown as plain digits, while the kill total
 * goes through GroupedNumber with a grouping that Start looks up once.
 */
#include "game/ui/lifetime_readouts.h"

#include <locale>
#include <stdexcept>

#include "engine/uikit/ui_text.h"
#include "game/progress/access_save_data.h"

namespace snaptongue {
namespace {

constexpr float kRefreshSeconds = 0.1f;
constexpr const char* kRefreshRoutine = "RefreshTenthSecond";

}  // namespace

DigitGrouping DigitGrouping::OfPlayersLocale() {
    DigitGrouping grouping;
    try {
        const std::locale players("");  // outlives the facet taken from it
        const auto& punct = std::use_facet<std::numpunct<char>>(players);
        if (!punct.grouping().empty()) grouping = {punct.thousands_sep(), punct.grouping()};
    } catch (const std::runtime_error&) {
        // A locale the C library does not know: the default grouping stands.
    }
    return grouping;
}

std::string GroupedNumber(int64_t value, const DigitGrouping& grouping) {
    // The magnitude as unsigned, so that the most negative value does not overflow.
    const uint64_t magnitude =
        value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    std::string out;
    size_t group = 0;
    // Digits are taken from the right, and a separator goes in only when a further digit follows a
    // full group, so 123456 gets none in front. With sizes 3 and 2, 1234567 becomes "12,34,567":
    // after the first group the size moves to 2 and stays there.
    int size = grouping.sizes.empty() ? 0 : grouping.sizes[0];
    int inGroup = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        // A size of 0 or less ends the grouping; the last size repeats.
        if (size > 0 && inGroup == size) {
            out.insert(out.begin(), grouping.separator);
            inGroup = 0;
            if (group + 1 < grouping.sizes.size()) size = grouping.sizes[++group];
        }
        out.insert(out.begin(), *it);
        ++inGroup;
    }
    // The sign goes on last, so it does not count as a digit of a group.
    if (value < 0) out.insert(out.begin(), '-');
    return out;
}

void PanelDisplayer_Star::Start() {
    keepRefreshing = true;
    CalcualteStarTotal();
    StartRoutine(kRefreshRoutine, RefreshTenthSecond());
}

void PanelDisplayer_Star::CalcualteStarTotal() {
    if (starCountText) starCountText->text = std::to_string(accessSaveData->GetLifetimeStars());
}

engine::Routine PanelDisplayer_Star::RefreshTenthSecond() {
    while (keepRefreshing) {
        CalcualteStarTotal();
        co_await engine::WaitSeconds{kRefreshSeconds};
    }
}

void PanelDisplayer_Kill::Start() {
    keepRefreshing = true;
    grouping = DigitGrouping::OfPlayersLocale();
    CalculateKillTotal();
    StartRoutine(kRefreshRoutine, RefreshTenthSecond());
}

void PanelDisplayer_Kill::CalculateKillTotal() {
    temp = GroupedNumber(accessSaveData->GetBugKills(), grouping);
    if (killCountText) killCountText->text = temp;
}

engine::Routine PanelDisplayer_Kill::RefreshTenthSecond() {
    while (keepRefreshing) {
        CalculateKillTotal();
        co_await engine::WaitSeconds{kRefreshSeconds};
    }
}

}  // namespace snaptongue
