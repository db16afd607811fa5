// The developer scene "Bug Zoo": every kind is there and stays there, and the tongue throws.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/scene_table.h"
#include "engine/physics/collider.h"
#include "game/bugs/bosses.h"
#include "game/bugs/minions.h"
#include "game/bugs/moths.h"
#include "game/bugs/ordinary_bugs.h"
#include "game/frog/tongue.h"
#include "tests/support/headless_game.h"

namespace {

using namespace snaptongue;

// A name for failure messages and a function that counts the living bugs of one class, so that
// different classes fit into one list.
struct ZooKind {
    std::string name;
    std::function<int(engine::Scene&)> alive;
};

// The class is fixed inside the lambda by the template argument, which lets the caller go through
// the kinds without knowing their types.
template <class Kind>
ZooKind Kind_(std::string name) {
    return {std::move(name),
            [](engine::Scene& s) { return static_cast<int>(s.FindObjectsOfType<Kind>().size()); }};
}

// Written out by hand: a kind that is not listed here is not watched by the test below.
std::vector<ZooKind> EveryKind() {
    return {Kind_<Bug_Regular>("regular"),        Kind_<Bug_Gnat>("gnat"),
            Kind_<Bug_Mosquito>("mosquito"),      Kind_<Bug_Horsefly>("horsefly"),
            Kind_<Bug_Deerfly>("deerfly"),        Kind_<Bug_Ladybug>("ladybug"),
            Kind_<Bug_Stinkbug>("stinkbug"),      Kind_<Bug_Lighting>("lighting"),
            Kind_<Bug_Hangry>("hangry"),          Kind_<Bug_Bee>("bee"),
            Kind_<Bug_Freeze>("freeze"),          Kind_<Bug_Gold>("gold"),
            Kind_<Bug_Moth_Clown>("clown"),       Kind_<Bug_Moth_Tarvel>("tarvel"),
            Kind_<Bug_Moth_Imperial>("imperial"), Kind_<Bug_BOSS_Cicada>("cicada"),
            Kind_<Bug_BOSS_DH>("death's-head"),   Kind_<Bug_BOSS_Dragonfly>("dragonfly"),
            Kind_<Bug_BOSS_QueenBee>("queen"),    Kind_<Bug_BOSS_Rhino>("rhino"),
            Kind_<Bug_BeeDrone>("bee drone"),     Kind_<Bug_DungBeetleDrone>("dung beetle"),
            Kind_<Bug_FireDrone>("fire drone"),   Kind_<Bug_CicadaShell>("shell")};
}

struct BugZooTest : ::testing::Test {
    void SetUp() override {
        // Each test gets a new game, and the fixed seed makes its random choices the same on every
        // run.
        game = std::make_unique<testsupport::HeadlessGame>(content::BuildSceneTable(), "Bug Zoo",
                                                           testsupport::HeadlessOptions().Seed(1));
    }
    std::unique_ptr<testsupport::HeadlessGame> game;
};

TEST_F(BugZooTest, EveryKindIsThereAfterAMinute) {
    game->StepSeconds(1);
    for (const ZooKind& k : EveryKind()) EXPECT_GE(k.alive(game->scene()), 1) << k.name;
    // A crumbled shell is replaced at the next restock, at most three seconds later.
    game->StepSeconds(56);
    // `seen` runs parallel to this list, index for index, so one list is kept for the whole watch.
    const std::vector<ZooKind> kinds = EveryKind();
    std::vector<int> seen(kinds.size());
    // With the 57 seconds before it, this completes the minute. Watching all 180 frames instead of
    // the last one allows for a kind that is briefly absent between two restocks.
    for (int frame = 0; frame < 3 * 60; ++frame) {
        game->StepFrames(1);
        for (size_t i = 0; i < seen.size(); ++i) seen[i] += kinds[i].alive(game->scene()) > 0;
    }
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_GT(seen[i], 0) << kinds[i].name;
}

TEST_F(BugZooTest, AKindThatIsEatenComesBack) {
    game->StepSeconds(1);
    auto* gnat = game->Find<Bug_Gnat>();
    auto* tongue = game->Find<Tongue>();
    // One contact is enough to kill a gnat. The next frame removes it, after which `gnat` must not
    // be used.
    gnat->OnTriggerEnter(*tongue->GetComponent<engine::PolygonCollider>());
    game->StepFrames(1);
    EXPECT_EQ(game->scene().FindObjectsOfType<Bug_Gnat>().size(), 0u);
    // Slightly more than the three seconds a restock can take. Exactly one gnat is expected, so a
    // restock must not add extras.
    game->StepSeconds(3.2);
    EXPECT_EQ(game->scene().FindObjectsOfType<Bug_Gnat>().size(), 1u);
}

TEST_F(BugZooTest, TheTongueThrowsFromTheAimingBox) {
    game->StepSeconds(0.5);
    auto* tongue = game->Find<Tongue>();
    game->PressAtWorld({9, 2.5f});
    // The press is held for two frames before the release, so that the game sees the two as
    // separate events and not as one.
    game->StepFrames(2);
    game->Release();
    game->StepFrames(2);
    EXPECT_EQ(tongue->TongueState(), Tongue::ETongueState::shooting);
}

}  // namespace
