/*
 * Runs the scene's sound-effects component in a headless game and checks which clip each call
 * leaves in the game's log of played sounds. SetUp builds a fresh one-scene game per test and
 * keeps a pointer to the component, which the tests then call directly. They mostly compare the
 * clip name at the end of the log, so a call must be checked before the next one is made. The last
 * test plays nothing: it walks the component's sources and checks the clips they hold.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/sound_effects.h"
#include "engine/core/entity.h"
#include "engine/sound/audio_clip.h"
#include "engine/sound/audio_source.h"
#include "game/audio/audio_sound_fx.h"
#include "tests/ui/one_scene.h"

namespace snaptongue::testing {
namespace {

// The scene's sound player as the play scenes author it (one clip per source, named by key).
class SoundFxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game = OneScene([&](engine::Scene& s) { fx = &content::BuildSoundEffects(s); });
    }
    // Gives an empty string while nothing has been played, since back() on an empty log is
    // undefined; a silent first call then shows as a failed comparison.
    std::string LastClip() const {
        return game->SoundsPlayed().empty() ? "" : game->SoundsPlayed().back().clip;
    }
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: "bug_x" gives 0, "stars_0" gives npos.
    bool LastIsABugSound() const { return LastClip().rfind("bug_", 0) == 0; }

    std::unique_ptr<testsupport::HeadlessGame> game;
    AudioSoundFX* fx = nullptr;
};

TEST_F(SoundFxTest, SoundKeysPlayTheirOwnEntry) {
    const std::pair<const char*, int> keys[] = {
        {"regular", 0},    {"mosquito", 2},   {"quormoth", 6}, {"lighting", 9},
        {"hangryfly", 11}, {"bumblebee", 13}, {"DHmoth", 18},  {"goldfly", 22}};
    // The two expectations together tie key and index both ways: "mosquito" must map to 2, and the
    // clip played must be the one named by entry 2.
    for (const auto& [key, index] : keys) {
        fx->PlayBugFX(key);
        EXPECT_EQ(LastClip(), "bug_" + std::string(AudioSoundFX::BugSoundKey(index))) << key;
        EXPECT_EQ(AudioSoundFX::BugSoundIndex(key), index);
    }
}

TEST_F(SoundFxTest, AnyOtherKeyOrNoKeyPlaysSomeBugSound) {
    // Near misses on real keys: one longer than "lighting", one differing from "regular" only in
    // case, one that stops short of "goldfly". Which bug sound they get is left open.
    for (const char* key : {"lightingbug", "Regular", "", "gold"}) {
        // The log's length is compared because the last clip alone could still be the previous
        // key's bug sound if this call played nothing.
        const size_t before = game->SoundsPlayed().size();
        fx->PlayBugFX(key);
        ASSERT_EQ(game->SoundsPlayed().size(), before + 1) << key;
        EXPECT_TRUE(LastIsABugSound()) << key;
    }
    fx->PlayBugFX(static_cast<const char*>(nullptr));
    EXPECT_TRUE(LastIsABugSound());
}

TEST_F(SoundFxTest, StarSoundsGoByTheStarsWon) {
    // Only exactly 3 earns the top clip: 4 falls back to the clip for 1 and 2, and -1 counts as no
    // stars.
    const std::pair<int, const char*> cases[] = {{3, "stars_3"},   {1, "stars_1_2"},
                                                 {2, "stars_1_2"}, {4, "stars_1_2"},
                                                 {0, "stars_0"},   {-1, "stars_0"}};
    for (const auto& [stars, clip] : cases) {
        fx->PlayStarFX(stars);
        EXPECT_EQ(LastClip(), clip) << stars;
    }
}

TEST_F(SoundFxTest, TheNamedEffectsPlayTheirSources) {
    const std::pair<std::function<void()>, const char*> effects[] = {{[&] { fx->PlayPowerUpFX(); }, "powerup"},
                                                                     {[&] { fx->PlayAchFX(); }, "achievement"},
                                                                     {[&] { fx->PlayStartFX(); }, "start_game"},
                                                                     {[&] { fx->PlaySummaryScreenSound(); }, "summary"},
                                                                     {[&] { fx->PlayPopUpFX(); }, "popup"},
                                                                     {[&] { fx->PlayBossFX(); }, "boss_alert"}};
    for (const auto& [play, clip] : effects) {
        play();
        EXPECT_EQ(LastClip(), clip);
    }
    // The tongue has a list of sources rather than one, so only the clip's prefix is fixed here.
    fx->PlayTongueFX();
    EXPECT_EQ(LastClip().rfind("tongue_", 0), 0u);
}

// The clips are made by the build: a renamed recipe or a missing file shows here.
TEST_F(SoundFxTest, EverySourceHasAGeneratedClip) {
    std::vector<engine::AudioSource*> sources;
    for (const auto* list : {&fx->tongue, &fx->bug_Specific})
        for (const auto& s : *list) sources.push_back(s.get());
    for (const auto* one :
         {&fx->powerUp_Generic, &fx->stars_0, &fx->stars_1_2, &fx->stars_3, &fx->startGameFX,
          &fx->achievementFX, &fx->summaryFX, &fx->popUpFX, &fx->bossAlertFX})
        sources.push_back(one->get());
    // The loop below checks only the sources it is given, so a short list would pass unnoticed
    // without this count.
    ASSERT_EQ(fx->bug_Specific.size(), size_t{AudioSoundFX::kBugSoundCount});
    for (const engine::AudioSource* source : sources) {
        // These two assertions end the test before a null source or an empty clip is dereferenced
        // below.
        ASSERT_NE(source, nullptr);
        ASSERT_TRUE(source->clip);
        EXPECT_TRUE(source->clip->Loaded()) << source->clip->name();
        EXPECT_GT(source->clip->LengthSeconds(), 0.03) << source->clip->name();
        EXPECT_LT(source->clip->LengthSeconds(), 2.0) << source->clip->name();
    }
}

}  // namespace
}  // namespace snaptongue::testing
