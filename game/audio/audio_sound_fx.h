#pragma once
// The sound-effect player of a play scene. Bug kinds name their effect by a short key; an
// unknown key plays a random bug sound rather than nothing.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/bugs/bug_kinds.h"

namespace engine {
class AudioSource;
}

namespace snaptongue {

class AudioSoundFX : public engine::Component {
  public:
    static constexpr int kBugSoundCount = snaptongue::kBugSoundCount;

    std::vector<engine::Ref<engine::AudioSource>> tongue;
    std::vector<engine::Ref<engine::AudioSource>> bug_Specific;  // in the order of the key table
    engine::Ref<engine::AudioSource> powerUp_Generic;
    engine::Ref<engine::AudioSource> stars_0;
    engine::Ref<engine::AudioSource> stars_1_2;
    engine::Ref<engine::AudioSource> stars_3;
    engine::Ref<engine::AudioSource> startGameFX;
    engine::Ref<engine::AudioSource> achievementFX;
    engine::Ref<engine::AudioSource> summaryFX;
    engine::Ref<engine::AudioSource> popUpFX;
    engine::Ref<engine::AudioSource> bossAlertFX;

    // The kind's own clip; a kind without one plays a random bug sound.
    void PlayBugFX(BugKind kind);
    // A null key (a kind that names none) plays a random bug sound too.
    void PlayBugFX(const char* bugType);
    void PlayBugFX(std::string_view bugType);
    void PlayTongueFX();
    void PlayStarFX(int starLevel);
    void PlayPowerUpFX();
    void PlayAchFX();
    void PlayStartFX();
    void PlaySummaryScreenSound();
    void PlayPopUpFX();
    void PlayBossFX();

    // The bug_Specific index of a sound key; empty for any other text. The keys and their
    // order are the kind table's (game/bugs/bug_kinds.h).
    static std::optional<int> BugSoundIndex(std::string_view key);
    // The key at an index of the table (clip names follow it).
    static std::string_view BugSoundKey(int index);

  private:
    void PlayRandomBugFX();
    // An index outside bug_Specific (-1: none) plays a random one.
    void PlayBugIndex(int index);
    static void Play(const engine::Ref<engine::AudioSource>& source);
};

}  // namespace snaptongue
