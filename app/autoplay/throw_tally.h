#pragma once
// What the autoplayer's throws did in one game, as it saw them: the hits of each throw (a bug's
// looks tell the hits it has left), and which throws ate more than one bug while a power-up
// bug's mode or one from the bank ran. The campaign report tells from it which wins needed a
// sweep, a power-up bug or the bank.

#include <cstdint>
#include <map>
#include <optional>

#include "app/autoplay/field_view.h"

namespace snaptongue::app {

struct AutoplayRecord {
    int throws = 0;
    int misses = 0;  // throws that hit no counted bug
    int hits = 0;    // on counted bugs
    // Hits beyond one a throw: what throws that ate several gained, in all and while a mode
    // from a power-up bug or from the bank ran.
    int extraHits = 0;
    int extraHitsInBugModes = 0;
    int extraHitsInBankModes = 0;
    int bankUses = 0;    // power-ups used from stock or bought
    int hitsNeeded = 0;  // the most seen of hits made and hits the counted bugs still take
};

// Where a throw's modes came from.
enum class ModeSource { none, bug, bank };

class ThrowTally {
  public:
    // A throw is pressed in this view.
    void Thrown(const FieldView& view, ModeSource modes);
    // Each look at the field: a throw settles once the tongue is back at rest.
    void Look(const FieldView& view);
    void BankUsed() { ++record_.bankUses; }

    const AutoplayRecord& Record() const { return record_; }

  private:
    struct Pending {
        std::map<uint64_t, int> hitsLeft;  // of the counted bugs, by id
        ModeSource modes = ModeSource::none;
        bool left = false;  // the tongue has left the frog
    };

    AutoplayRecord record_;
    std::optional<Pending> pending_;
};

}  // namespace snaptongue::app
