/*
 * Counts a throw's hits by comparing two views: the hits left on each counted bug at the press,
 * and those left once the tongue has gone out and come back, or the level is decided. Thrown opens
 * a throw, and a later Look settles it once and adds it to the record.
 */
#include "app/autoplay/throw_tally.h"

#include <algorithm>

namespace snaptongue::app {

void ThrowTally::Thrown(const FieldView& view, ModeSource modes) {
    Pending pending{{}, modes, false};
    for (const SeenBug& bug : view.bugs)
        if (bug.counted) pending.hitsLeft[bug.id] = bug.hitsLeft;
    pending_ = std::move(pending);
    ++record_.throws;
}

void ThrowTally::Look(const FieldView& view) {
    const int left = NeedsOf(view).hits;
    record_.hitsNeeded = std::max(record_.hitsNeeded, record_.hits + left);
    if (!pending_) return;
    if (!view.tongue.atRest) pending_->left = true;
    // The winning throw decides the level before the tongue is back.
    if (!(pending_->left && view.tongue.atRest) && !view.decided) return;
    std::map<uint64_t, int> now;
    for (const SeenBug& bug : view.bugs) now[bug.id] = bug.hitsLeft;
    int hits = 0;
    for (const auto& [id, before] : pending_->hitsLeft) {
        const auto it = now.find(id);
        // A bug gone from the view gives all its hits: 3 before and absent now makes 3, 3 before
        // and 1 now makes 2. The min keeps a raised count from taking hits away.
        hits += before - (it == now.end() ? 0 : std::min(before, it->second));
    }
    record_.hits += hits;
    record_.misses += hits == 0;
    const int extra = std::max(0, hits - 1);
    record_.extraHits += extra;
    if (pending_->modes == ModeSource::bug) record_.extraHitsInBugModes += extra;
    if (pending_->modes == ModeSource::bank) record_.extraHitsInBankModes += extra;
    pending_.reset();
}

}  // namespace snaptongue::app
