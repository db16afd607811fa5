/*
 * Chooses the audio source to start for a game event. Bug sounds can be asked for by kind, C
 * string or string view; each form is turned into an index into bug_Specific, and an index without
 * an entry falls back to a random one. Star sounds depend on the level, and the remaining effects
 * have one source each. The static Play starts them all and skips a null reference, so an
 * unassigned effect stays silent.
 */
#include "game/audio/audio_sound_fx.h"

#include "engine/core/random.h"
#include "engine/sound/audio_source.h"
#include "game/bugs/bug_kinds.h"

namespace snaptongue {

namespace {

// The last tongue sound stands in for every draw above this index.
constexpr int kLastTongueIndex = 10;

}  // namespace

std::optional<int> AudioSoundFX::BugSoundIndex(std::string_view key) {
    const BugKindInfo* kind = KindWithSoundKey(key);
    return kind ? std::optional(kind->soundIndex) : std::nullopt;
}

std::string_view AudioSoundFX::BugSoundKey(int index) {
    const BugKindInfo* kind = KindWithSoundIndex(index);
    return kind ? kind->soundKey : std::string_view();
}

void AudioSoundFX::Play(const engine::Ref<engine::AudioSource>& source) {
    if (source) source->Play();
}

void AudioSoundFX::PlayRandomBugFX() {
    // Without this check last would be -1, which is no index.
    if (bug_Specific.empty()) return;
    const int last = static_cast<int>(bug_Specific.size()) - 1;
    Play(bug_Specific[DecorationRandom().RandomInt(0, last)]);
}

void AudioSoundFX::PlayBugFX(BugKind kind) {
    PlayBugIndex(KindInfo(kind).soundIndex);
}

void AudioSoundFX::PlayBugFX(const char* bugType) {
    if (!bugType) {
        PlayRandomBugFX();
        return;
    }
    // The explicit string_view selects the overload below; passing the pointer itself would call
    // this function again.
    PlayBugFX(std::string_view(bugType));
}

void AudioSoundFX::PlayBugFX(std::string_view bugType) {
    // An unknown key becomes -1, which PlayBugIndex answers with a random sound.
    PlayBugIndex(BugSoundIndex(bugType).value_or(-1));
}

void AudioSoundFX::PlayBugIndex(int index) {
    if (index >= 0 && index < static_cast<int>(bug_Specific.size()))
        Play(bug_Specific[index]);
    else
        PlayRandomBugFX();
}

void AudioSoundFX::PlayTongueFX() {
    if (tongue.empty()) return;
    const int last = static_cast<int>(tongue.size()) - 1;
    const int r = DecorationRandom().RandomInt(0, last);
    // With 13 entries, draws 0 to 10 play their own entry, and 11 and 12 both play entry 12.
    Play(tongue[r <= kLastTongueIndex ? r : last]);
}

void AudioSoundFX::PlayStarFX(int starLevel) {
    if (starLevel == 3)
        Play(stars_3);
    else if (starLevel >= 1)
        Play(stars_1_2);
    else
        Play(stars_0);
}

void AudioSoundFX::PlayPowerUpFX() {
    Play(powerUp_Generic);
}
void AudioSoundFX::PlayAchFX() {
    Play(achievementFX);
}
void AudioSoundFX::PlayStartFX() {
    Play(startGameFX);
}
void AudioSoundFX::PlaySummaryScreenSound() {
    Play(summaryFX);
}
void AudioSoundFX::PlayPopUpFX() {
    Play(popUpFX);
}
void AudioSoundFX::PlayBossFX() {
    Play(bossAlertFX);
}

}  // namespace snaptongue
