// The kind table and what is derived from it: every kind has its template, its card, its sound
// key and its family, and the cards, the sound keys and the families keep their fixed orders.
#include "game/bugs/bug_kinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/bestiary_cards.h"
#include "content/bug_prefabs.h"
#include "engine/sound/audio_clip.h"
#include "engine/uikit/ui_image.h"
#include "game/audio/audio_sound_fx.h"
#include "game/ui/popup_beastiary.h"
#include "tests/bugs/kind_test_scene.h"

namespace {

using namespace snaptongue;

// The strip's cards in order, as the bestiary and the first-meeting flags have them.
TEST(BugKinds, TheBestiaryCardsKeepTheirOrder) {
    const char* const cards[] = {
        "regular", "hangry", "horsefly", "mosquito",  "lightingbug", "stinkbug",    "dragonfly",
        "gnat",    "bee",    "freeze",   "gold",      "deerfly",     "ladybug",     "DH",
        "rhino",   "cicada", "queenbee", "clownmoth", "tarvelmoth",  "imperialmoth"};
    for (int n = 1; n <= 20; ++n) {
        EXPECT_EQ(Popup_Beastiary::CardNumber(cards[n - 1]), n) << cards[n - 1];
        ASSERT_NE(KindWithCard(n), nullptr) << n;
        EXPECT_STREQ(KindWithCard(n)->bestiaryKey, cards[n - 1]);
    }
    EXPECT_EQ(KindWithCard(21), nullptr);
    for (const char* other : {"Regular", "hangryfly", "", "lighting"})
        EXPECT_EQ(Popup_Beastiary::CardNumber(other), 0) << other;
}

TEST(BugKinds, TheSoundKeysKeepTheirOrder) {
    const char* const keys[] = {
        "regular",   "horsefly",     "mosquito", "gnat",       "deerfly",  "clownmoth",
        "quormoth",  "imperialmoth", "ladybug",  "lighting",   "stinkbug", "hangryfly",
        "freezefly", "bumblebee",    "dronebee", "dungbeetle", "firefly",  "dragonfly",
        "DHmoth",    "rhinobeetle",  "cicada",   "queenbee",   "goldfly"};
    ASSERT_EQ(std::size(keys), static_cast<size_t>(AudioSoundFX::kBugSoundCount));
    for (int i = 0; i < AudioSoundFX::kBugSoundCount; ++i) {
        EXPECT_EQ(AudioSoundFX::BugSoundIndex(keys[i]), i) << keys[i];
        EXPECT_EQ(AudioSoundFX::BugSoundKey(i), keys[i]);
    }
    EXPECT_EQ(AudioSoundFX::BugSoundIndex("lightingbug"), std::nullopt);
    EXPECT_EQ(AudioSoundFX::BugSoundKey(23), "");
}

// Each family lets its kinds in in its own order, and its operation takes their counts in
// another (the power-up and the strong families differ).
TEST(BugKinds, EachFamilyHasItsSpawnOrderAndItsParameterOrder) {
    struct FamilyCase {
        SpawnFamily family;
        std::vector<BugKind> spawnOrder;
        std::vector<BugKind> parameterOrder;
    };
    using K = BugKind;
    const FamilyCase cases[] = {
        {SpawnFamily::Normal,
         {K::Regular, K::Gnat, K::Mosquito},
         {K::Regular, K::Gnat, K::Mosquito}},
        {SpawnFamily::PowerUp,
         {K::Hangry, K::Freeze, K::Gold, K::Bee},
         {K::Hangry, K::Bee, K::Freeze, K::Gold}},
        {SpawnFamily::Moths,
         {K::ClownMoth, K::TarvelMoth, K::ImperialMoth},
         {K::ClownMoth, K::TarvelMoth, K::ImperialMoth}},
        {SpawnFamily::Strong,
         {K::Horsefly, K::Deerfly, K::Ladybug, K::Stinkbug},
         {K::Horsefly, K::Stinkbug, K::Deerfly, K::Ladybug}},
        {SpawnFamily::Bosses,
         {K::Dragonfly, K::DeathsHead, K::Rhino, K::Cicada, K::QueenBee},
         {K::Dragonfly, K::DeathsHead, K::Rhino, K::Cicada, K::QueenBee}},
    };
    for (const FamilyCase& c : cases) {
        std::vector<BugKind> spawned;
        std::vector<BugKind> byParameter(c.parameterOrder.size());
        for (const BugKindInfo& kind : KindsOf(c.family)) {
            spawned.push_back(kind.kind);
            ASSERT_LT(static_cast<size_t>(kind.parameter), byParameter.size()) << kind.name;
            byParameter[kind.parameter] = kind.kind;
        }
        EXPECT_EQ(spawned, c.spawnOrder) << static_cast<int>(c.family);
        EXPECT_EQ(byParameter, c.parameterOrder) << static_cast<int>(c.family);
    }
}

// Every row against what the real field makes of it.
struct KindTableTest : kindtest::KindTest {};

TEST_F(KindTableTest, EveryKindHasItsTemplateCardSoundKeyAndFamily) {
    Start();
    const auto& controller = *game->Find<kindtest::Idle>();
    const AudioSoundFX& sounds = *game->Find<AudioSoundFX>();
    for (const BugKindInfo& kind : BugKinds()) {
        SCOPED_TRACE(kind.name);
        // The template: the table's name, a bug, and the controller's field where it has one.
        const engine::Prefab prefab = content::BugTemplate(kind.kind, game->scene());
        EXPECT_EQ(prefab.name, kind.templateName);
        if (kind.templateField) {
            EXPECT_EQ((controller.*kind.templateField).name, kind.templateName);
        }
        engine::Entity& bug = Spawn(prefab, {9, 7.5f});
        ASSERT_NE(bug.GetComponent<Bug>(), nullptr);
        ASSERT_NE(bug.GetComponent<engine::SpriteRenderer>()->sprite.image, nullptr);

        // The card: its number for its key, and on its place in the strip its name, hint and
        // picture. Every kind but the minions has one.
        EXPECT_EQ(kind.card > 0, kind.templateField != nullptr);
        if (kind.card > 0) {
            const content::Card card = content::BestiaryCard(kind.card);
            EXPECT_EQ(card.name, kind.name);
            EXPECT_FALSE(card.hint.empty());
            EXPECT_EQ(Popup_Beastiary::CardNumber(kind.bestiaryKey), kind.card);
            EXPECT_EQ(Popup_Beastiary::CardKey(kind.card), kind.bestiaryKey);
            const std::string n = std::to_string(kind.card);
            EXPECT_EQ(game->FindEntity("Card Name " + n)->GetComponent<engine::UIText>()->text,
                      kind.name);
            EXPECT_EQ(game->FindEntity("Card Hint " + n)->GetComponent<engine::UIText>()->text,
                      card.hint);
            const auto& picture =
                game->FindEntity("Card Picture " + n)->GetComponent<engine::UIImage>()->sprite;
            ASSERT_NE(picture.image, nullptr);
            EXPECT_EQ(picture.image->name(), card.image);
        }

        // The sound key: its entry of the sound-effect player, a clip of its name.
        EXPECT_EQ(kind.soundKey != nullptr, kind.soundIndex >= 0);
        if (kind.soundKey) {
            EXPECT_EQ(AudioSoundFX::BugSoundIndex(kind.soundKey), kind.soundIndex);
            const engine::AudioSource& source = *sounds.bug_Specific.at(kind.soundIndex);
            EXPECT_EQ(source.clip->name(), "bug_" + std::string(kind.soundKey));
            EXPECT_TRUE(source.clip->Loaded());
        }

        // The family: every kind the controllers let in but the lighting bug, and only those.
        const bool letInByFamilies = kind.templateField && kind.kind != BugKind::Lighting;
        EXPECT_EQ(kind.family.has_value(), letInByFamilies);
        // A first-meeting card for each kind the families let in but the bosses, and the
        // lighting bug's.
        const bool metFirst = (letInByFamilies && kind.family != SpawnFamily::Bosses) ||
                              kind.kind == BugKind::Lighting;
        EXPECT_EQ(kind.firstMeetingFlag >= 0, metFirst);
    }
}

// A kind's class plays the sound key of its row: touched until it dies (the lighting bug, the
// shell and a dragonfly in flame never do), every bug sound heard is its own.
TEST_F(KindTableTest, EachKindPlaysItsOwnSoundKey) {
    for (const BugKindInfo& kind : BugKinds()) {
        if (!kind.soundKey) continue;
        SCOPED_TRACE(kind.name);
        Start();
        const engine::Ref<engine::Entity> bug =
            &Spawn(content::BugTemplate(kind.kind, game->scene()), {9, 7.5f});
        for (int touch = 0; touch < 12 && bug && !bug->IsDestroyed(); ++touch) {
            Touch(*bug);
            game->StepFrames(1);
        }
        EXPECT_GT(Played(kind.soundKey), 0);
        EXPECT_EQ(BugSoundsPlayed(), Played(kind.soundKey));
    }
}

}  // namespace
