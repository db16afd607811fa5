// The autoplayer's picture of what a throw eats, against the real game: the first touch on the
// way out stops the tongue (whatever touches it in that frame is hit), and a throw that touches
// nothing until its hold is over eats what crosses it on the way back.
#include "app/autoplay/throw_outcomes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "app/autoplay/shot_planner.h"
#include "engine/render/camera.h"
#include "game/frog/tongue.h"
#include "tests/autoplay/emptied_campaign.h"

namespace snaptongue::app {
namespace {

using autoplaytest::EmptiedCampaign;

struct Placed {
    engine::Vec2 at;
    engine::Vec2 velocity;
    bool edible = true;
};

struct Case {
    const char* name;
    std::vector<Placed> bugs;
    float hits;       // on the throw straight up
    float sweptHits;  // of those, on the way back
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class ThrowOutcomesTest : public ::testing::TestWithParam<Case> {};

TEST_P(ThrowOutcomesTest, ForetellsWhatAThrowStraightUpEats) {
    EmptiedCampaign field;
    std::vector<engine::Ref<engine::Entity>> bugs;
    for (const Placed& p : GetParam().bugs)
        bugs.emplace_back(&field.AddBug(p.at, p.velocity, p.edible));
    // Seen long enough to be taken to keep their courses.
    FieldWatcher watcher;
    for (int i = 0; i < 40; ++i) {
        watcher.Look(field.scene());
        field.game().StepFrames(1);
    }
    // The bugs start again from where they were placed, so that the throw meets them there.
    for (size_t i = 0; i < bugs.size(); ++i)
        bugs[i]->transform().SetPosition({GetParam().bugs[i].at.x, GetParam().bugs[i].at.y, 0});
    const FieldView view = watcher.Look(field.scene());

    std::vector<float> worths;
    for (const SeenBug& bug : view.bugs) worths.push_back(bug.edible ? 1.0f : 0.0f);
    const TongueCourse course(view.tongue, Tongue::kPullDistancePercent, view.frameTime);
    std::mt19937 random(3);
    FutureStore store;
    const ThrowOutcomes outcomes(store, view, course, worths, 16, FlightModel{}, random);
    const ThrowWorth worth = outcomes.Along({0, 1});
    EXPECT_FLOAT_EQ(worth.hits, GetParam().hits);
    EXPECT_FLOAT_EQ(worth.sweptHits, GetParam().sweptHits);
    EXPECT_FLOAT_EQ(worth.noHit, GetParam().hits == 0 ? 1 : 0);

    // The same throw in the game, pressed in the next frame and released in the one after.
    const engine::Camera& camera = *engine::Camera::Main(field.scene());
    field.game().TapAt(camera.WorldToScreenPoint({9, 3, 0}).xy());
    auto& tongue = *field.scene().FindObjectOfType<Tongue>();
    for (int i = 0; i < 120 && tongue.TongueState() != Tongue::ETongueState::still; ++i)
        field.game().StepFrames(1);
    int eaten = 0;
    for (size_t i = 0; i < bugs.size(); ++i) eaten += GetParam().bugs[i].edible && !bugs[i];
    EXPECT_EQ(eaten, static_cast<int>(GetParam().hits));
}

// The tongue is 0.4 wide, the bugs 0.42 round; a throw straight up from (9, 0.8) is out
// (length above zero) from about the sixth frame after its release to the 27th, and back by
// the 42nd.
INSTANTIATE_TEST_SUITE_P(
    Throws, ThrowOutcomesTest,
    ::testing::Values(
        Case{"SideBySideBothEaten", {{{8.55f, 6}, {}}, {{9.45f, 6}, {}}}, 2, 0},
        Case{"OneBehindAnotherOnlyTheFirst", {{{9, 4}, {}}, {{9, 8}, {}}}, 1, 0},
        Case{"WhatCannotBeEatenStopsIt", {{{9, 4}, {}, false}, {{9, 7}, {}}}, 0, 0},
        Case{"MissedAndSweptOnTheWayBack", {{{10.9f, 4}, {-2, 0}}}, 1, 1},
        Case{"TwoSweptOnTheWayBack", {{{10.9f, 4}, {-2, 0}}, {{7.1f, 3.5f}, {2, 0}}}, 2, 2},
        Case{"CrossingOnTheWayOutStopsIt", {{{10, 4}, {-2, 0}}, {{7.1f, 3.5f}, {2, 0}}}, 1, 0}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace snaptongue::app
