#include <string>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/bugs/ordinary_bugs.h"
#include "game/frog/tongue.h"
#include "game/play/bug_stats.h"
#include "game/play/game_manager_campaign.h"
#include "game/ui/background_controller.h"
#include "tests/campaign/campaign_fixture.h"

namespace snaptongue::testing {
namespace {

using Mode = BackgroundController::EDayNightMode;

TEST_F(CampaignScene, LevelOneLoadsItsDayBackgroundAndLetsTwoFliesIn) {
    auto& g = Start(1);
    g.StepSeconds(0.5);
    auto* background = g.Find<BackgroundController>();
    // Stops the test before the names are read through a null pointer; the && order keeps a
    // missing controller from being dereferenced.
    ASSERT_TRUE(background && background->BackgroundTexture() && background->CloudTexture());
    EXPECT_EQ(background->BackgroundTexture()->name(), "1 day");
    EXPECT_EQ(background->CloudTexture()->name(), "1 cloud day");
    EXPECT_EQ(g.scene().FindObjectsOfType<Bug_Regular>().size(), 2u);
    // Live bugs and the spawn statistics are counted separately and must agree.
    EXPECT_EQ(g.Find<BugStats>()->GetTotalBugsSpawned(), 2);
    EXPECT_EQ(g.Find<Bug_Lighting>(), nullptr);
    EXPECT_EQ(g.FindEntity("CurrentLevelText")->GetComponent<engine::UIText>()->text, "1");
    EXPECT_TRUE(g.Logged("Show bugName: regular"));
}

TEST_F(CampaignScene, LevelFourIsANightWithItsLightingBug) {
    auto& g = Start(4);
    g.StepSeconds(0.5);
    EXPECT_EQ(g.Find<BackgroundController>()->BackgroundTexture()->name(), "1 night");
    auto* light = g.Find<Bug_Lighting>();
    ASSERT_NE(light, nullptr);
    EXPECT_NE(light->lightRaysDarkBackground.get(), nullptr);
    EXPECT_NE(light->lightRaysLit.get(), nullptr);
    EXPECT_TRUE(g.Logged("Show bugName: lightingbug"));
}

TEST_F(CampaignScene, AReleaseInsideTheAimingBoxThrowsTheTongue) {
    auto& g = Start(1);
    // Close the bestiary card first, once it has slid in: touches are ignored while it shows.
    g.StepSeconds(0.7);
    ASSERT_TRUE(g.TapUi("BeastiaryOK"));
    g.StepSeconds(0.3);
    g.PressAtWorld({12, 4});
    // Holding the press for a few frames keeps press and release in separate frames; the throw
    // starts at the release.
    g.StepFrames(3);
    g.Release();
    g.StepSeconds(0.2);
    auto* tongue = g.Find<Tongue>();
    // Toward the touch, up and to the right.
    EXPECT_LT(tongue->transform().Rotation(), -30.0f);
    // The two bounds bracket the angle between 30 and 60 degrees instead of pinning it to the
    // exact aim.
    EXPECT_GT(tongue->transform().Rotation(), -60.0f);
    EXPECT_EQ(tongue->TongueState(), Tongue::ETongueState::shooting);
    EXPECT_GT(tongue->transform().LocalScale().y, 0.3f);
    // The attempt counts while the tongue is still out, not when it returns.
    EXPECT_EQ(g.Find<GameManager_Campaign>()->TongueAttempts(), 1);
}

// The arrow over the mouth would hide the tongue's first two lengths: it clears for the throw
// (the same frame or the next, while the tongue is still in its start, not out yet) and
// comes back with the tongue, enabled all along.
TEST_F(CampaignScene, TheAimArrowMakesWayForTheTongueAndComesBack) {
    auto& g = Start(1);
    g.StepSeconds(0.7);
    ASSERT_TRUE(g.TapUi("BeastiaryOK"));
    g.StepSeconds(0.3);
    auto* arrow = g.FindEntity("AngleArrow")->GetComponent<engine::UIImage>();
    auto* bubble = g.FindEntity("AngleArrowBottomBubble")->GetComponent<engine::UIImage>();
    const float authored = arrow->color.a;
    ASSERT_GT(authored, 0);
    g.PressAtWorld({9, 4});
    g.StepFrames(3);
    EXPECT_EQ(arrow->color.a, authored);
    g.Release();
    g.StepFrames(2);
    auto* tongue = g.Find<Tongue>();
    ASSERT_EQ(tongue->TongueState(), Tongue::ETongueState::shooting);
    EXPECT_LE(tongue->transform().LocalScale().y, 0);  // not out yet
    EXPECT_EQ(arrow->color.a, 0);
    EXPECT_EQ(bubble->color.a, 0);
    EXPECT_TRUE(arrow->enabled);
    g.StepSeconds(1);
    ASSERT_TRUE(tongue->IsTongueRecoiled());
    EXPECT_EQ(arrow->color.a, authored);
    EXPECT_GT(bubble->color.a, 0);
}

// The scene as authored: a win brings in the result panel with the stars it won.
TEST_F(CampaignScene, TheResultPanelShowsTheStarsOfAWin) {
    auto& g = Start(1);
    g.StepSeconds(0.7);  // the card has slid in
    ASSERT_TRUE(g.TapUi("BeastiaryOK"));
    // A fly arriving after the loop below would not be eaten, and the level would stay unwon.
    g.StepSeconds(0.5);  // both flies are in
    auto& tongue = *g.Find<Tongue>()->GetComponent<engine::PolygonCollider>();
    // Calls the hit handler directly with the tongue's collider, as if the tongue had touched each
    // bug. No throw is spent, so the win earns all three stars.
    for (Bug* bug : g.scene().FindObjectsOfType<Bug>()) bug->OnTriggerEnter(tongue);
    // Gives the win time to be noticed and the panel time to fill in.
    g.StepSeconds(1);
    ASSERT_EQ(g.Find<GameManager_Campaign>()->StarsWon(), 3);  // not one throw
    for (const char* star : {"NewStar1", "NewStar2", "NewStar3"}) {
        const auto& sprite = g.FindEntity(star)->GetComponent<engine::UIImage>()->sprite;
        ASSERT_NE(sprite.image, nullptr) << star;
        EXPECT_EQ(sprite.image->name(), "star_full") << star;
    }
    EXPECT_EQ(g.FindEntity("NextButton")->GetComponent<engine::UIButton>()->interactable, true);
}

}  // namespace
}  // namespace snaptongue::testing
