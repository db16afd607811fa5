#pragma once
// The kind table: one row per bug kind, from which the spawn families, the play controllers'
// templates, the bestiary cards and the sound keys are derived. A new kind is its class (with
// its kKind), its row here and its row of the template table in content/bug_prefabs.cpp.

#include <optional>
#include <span>
#include <string_view>

#include "engine/core/prefab.h"
#include "game/bugs/bug_kind.h"
#include "game/bugs/bug_templates.h"

namespace snaptongue {

// The bestiary strip's cards, numbered from 1, and the bug sounds, indexed from 0.
inline constexpr int kBestiaryCards = 20;
inline constexpr int kBugSoundCount = 23;

struct BugKindInfo {
    BugKind kind;
    const char* name;          // as its bestiary card and its boss banner show it
    const char* templateName;  // the name of its template, and so of every copy
    // The play controllers' template of it; null for the minions, which their bosses carry.
    engine::Prefab BugTemplates::*templateField;
    // The family that lets it in, and its place among the counts of the family's operation;
    // none for the kinds let in outside the families.
    std::optional<SpawnFamily> family;
    int parameter;
    int weight;    // added to minTongueHits per bug the family lets in
    bool counted;  // added to the level's counters
    EntryPoint entry;
    const char* bestiaryKey;  // its card; null for the minions
    int card;                 // the card's number in the strip, from 1; 0: none
    int firstMeetingFlag;     // index into the save record's first-meeting flags; -1: none
    const char* soundKey;     // what it plays (AudioSoundFX::PlayBugFX); null: none
    int soundIndex;           // the key's entry in AudioSoundFX::bug_Specific; -1: none
};

// Every row, in the order of BugKind.
std::span<const BugKindInfo> BugKinds();
const BugKindInfo& KindInfo(BugKind kind);
// The kinds of a family in the order it lets them in.
std::span<const BugKindInfo> KindsOf(SpawnFamily family);

// The row with that bestiary key, that card number or that sound key; null for any other.
const BugKindInfo* KindWithBestiaryKey(std::string_view key);
const BugKindInfo* KindWithCard(int card);
const BugKindInfo* KindWithSoundKey(std::string_view key);
const BugKindInfo* KindWithSoundIndex(int index);

}  // namespace snaptongue
