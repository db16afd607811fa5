// Rewarded videos through the real screens: the buttons that offer them and why they cannot be
// pressed, the sponsored clip over everything, the three outcomes, the reward panel with its
// paused read-outs, its fly-offs and what is saved and reported.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/uikit/canvas.h"
#include "engine/uikit/rect_transform.h"
#include "engine/uikit/ui_button.h"
#include "engine/uikit/ui_image.h"
#include "engine/uikit/ui_text.h"
#include "game/save/date_time.h"
#include "game/save/save_codec.h"
#include "game/save/save_store.h"
#include "game/scenes/pause_controller.h"
#include "game/scenes/quit_play_controller.h"
#include "game/services/analytics.h"
#include "game/services/local_advertising.h"
#include "game/services/service_settings.h"
#include "game/ui/ad_added_updater.h"
#include "game/ui/canvas_slider.h"
#include "game/ui/rewarded_ad_button.h"
#include "game/ui/sponsored_clip.h"
#include "tests/scenes/menu_game.h"

namespace snaptongue::testing {
namespace {

// Plays rewarded videos through opened scenes in game time and checks what each outcome leaves
// behind. A test opens a scene with an edited save, waits for the video to get ready, presses the
// button that offers it, then closes or skips the clip or lets it fail. After that it reads the
// log, the saved record, the analytics events and the reward panel. The fixture holds the steps
// the tests share, and its lookups go by entity name in the scene that is open. Waits are built
// from kVideo, the service's own timing, plus a small margin, so they follow it if it changes.
constexpr auto kVideo = LocalAdvertising::kLiveTiming;

class RewardedAds : public MenuGame {
  protected:
    // Lives down to `lives`, the next one not due for an hour.
    static Progress Lives(int lives) {
        return [lives](AccessSaveData& s) {
            // The argument is a change, not a count: from the three lives of a new record, 2
            // becomes -1 and 0 becomes -3.
            s.IncrementLifeCounts(lives - 3);
            // Copied after the life change, so that writing the record back below keeps the
            // lowered count.
            SaveData record = s.GetSaveData();
            // An hour ahead by the save's own clock, far beyond the seconds a test plays, so a
            // life that refills with time cannot pass for one won by the video.
            record.lifeResetTimeStamp =
                DateTime::LocalFromUtcTicks(s.Now() + 60 * DateTime::kTicksPerMinute);
            s.UpdateSaveData(record);
        };
    }
    static testsupport::HeadlessOptions WithSettings(const std::string& lines) {
        // The lines are captured by value, since the lambda may run after the caller's string is
        // gone. The unnamed stream closes at the end of its statement, which writes the file out.
        return testsupport::HeadlessOptions().PrepareDataDir([lines](const auto& folder) {
            std::ofstream(folder / ServiceSettings::kFileName) << lines;
        });
    }

    // Nothing is checked before the dereference: the name has to belong to an entity of the open
    // scene that carries the component.
    engine::UIButton& Button(const std::string& name) const {
        return *game->FindEntity(name)->GetComponent<engine::UIButton>();
    }
    RewardedAdButton& Video(const std::string& button) const {
        return *game->FindEntity(button)->GetComponent<RewardedAdButton>();
    }
    std::string Status(const std::string& button) const { return Video(button).statusText->text; }
    std::string Text(const std::string& name) const {
        return game->FindEntity(name)->GetComponent<engine::UIText>()->text;
    }
    // Goes by the canvas being enabled, so the clip's entity must be in the scene even while no
    // clip is up.
    bool ClipShows() const {
        return game->FindEntity("SponsoredClipCanvas")->GetComponent<engine::Canvas>()->enabled;
    }
    bool RewardPanelUp() const {
        return game->FindEntity("RewardPanel")->GetComponent<CanvasSlider>()->IsVisible();
    }
    // Presses the offering button once its video is ready and watches it to its end.
    void WatchToTheEnd(const std::string& button) {
        game->StepSeconds(kVideo.readySeconds + 0.1);
        // A failed ASSERT leaves this helper and not the test that called it, which runs on with
        // the failure recorded.
        ASSERT_TRUE(Button(button).interactable) << button;
        Press(button);
        ASSERT_TRUE(ClipShows());
        // Close is pressed after the clip's full length, which makes the view a finished one.
        game->StepSeconds(kVideo.clipSeconds + 0.1);
        Press("SponsoredClipClose");
    }
    // Gives copies in the order they were recorded, so index 0 is the first ad event of this game.
    std::vector<AnalyticsEvent> AdEvents() const {
        std::vector<AnalyticsEvent> ads;
        for (const AnalyticsEvent& e : game->Find<Analytics>()->Local()->Events())
            if (e.name == "Ad Watched") ads.push_back(e);
        return ads;
    }
    // Takes the first entry whose whole text matches. With no match it records a failure and still
    // returns a level, so the caller can finish its other checks.
    engine::LogLevel LevelOf(const std::string& text) const {
        for (const engine::LogEntry& e : game->LogEntries())
            if (e.text == text) return e.level;
        ADD_FAILURE() << "not logged: " << text;
        return engine::LogLevel::Info;
    }
    // Shared end of the views that earn nothing. It expects exactly two lives, so the test must
    // have been opened with Lives(2).
    void ExpectNothingGranted(const std::string& log, engine::LogLevel level) {
        // Gives the outcome time to be handled, and a reward panel time to show itself if one were
        // wrongly started.
        game->StepSeconds(0.2);
        EXPECT_FALSE(ClipShows());
        EXPECT_EQ(LevelOf(log), level);
        EXPECT_FALSE(game->Logged("Player successfully watched Ad. Player Rewarded."));
        EXPECT_EQ(Save().GetLifeCountRegular(), 2);
        EXPECT_TRUE(AdEvents().empty());
        EXPECT_FALSE(RewardPanelUp());
    }
    // The record as the file holds it.
    SaveData SavedRecord() const {
        // Read from disk and not through Save(), so a reward that was granted in memory but not
        // written does not pass. Binary mode keeps the bytes as they are.
        std::ifstream in(game->dataDir() / SaveStore::kFileName, std::ios::binary);
        // The stream-buffer iterator keeps whitespace bytes, which formatted reading would drop;
        // the empty braces are the end-of-stream iterator.
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        DecodedSave decoded;
        SaveDecodeError error;
        // A file that does not decode fails the test here but does not stop it, and the caller's
        // comparisons still run.
        EXPECT_TRUE(DecodeSaveData(bytes, decoded, error));
        return decoded.data;
    }
};

TEST_F(RewardedAds, AFinishedViewAtTwoLivesGivesTheThirdLifeThenTheIconFliesDown) {
    Open("Start", Lives(2));
    WatchToTheEnd("LifeButton");
    EXPECT_TRUE(game->Logged("Player successfully watched Ad. Player Rewarded."));
    EXPECT_TRUE(game->Logged("Life Earned!!!"));
    EXPECT_EQ(SavedRecord().life_count_regular, 3) << "saved before it is shown";
    EXPECT_EQ(Text("RewardItemEarned"), "You gained a life");
    const auto* rewards = game->Find<AdAddedUpdater>();
    EXPECT_EQ(rewards->iconWon->sprite.image, rewards->lifeSprite.image);
    ASSERT_EQ(AdEvents().size(), 1u);
    EXPECT_EQ(AdEvents()[0].values, (AnalyticsValues{{"Rewarded Item", std::string("Life")}}));
    game->StepSeconds(0.3);
    EXPECT_TRUE(RewardPanelUp());
    // The save already holds 3 at this point, and the label follows when the icon lands.
    EXPECT_EQ(Text("LifeCount"), "2") << "the lives panel waits for the icon";
    game->StepSeconds(0.8);
    EXPECT_FALSE(Button("LifeButton").interactable) << "full again within a second";
    EXPECT_EQ(Status("LifeButton"), RewardedAdButton::kLivesFull);

    Press("RewardCollect");
    game->StepSeconds(0.5);
    const auto* icon = game->FindEntity("RewardIcon");
    // The icon shrinks as it flies, so its scale tells how much of the way is left. Measuring the
    // position against the scale keeps the check free of the exact frame the press landed on.
    const float t = icon->transform().LocalScale().x;
    EXPECT_NEAR(t, 0.5f, 0.05f);
    // A third of the 720 high screen is 240, so at half scale the icon should be at -240 * 0.5 =
    // -120.
    const float down = static_cast<float>(720 / 3);
    EXPECT_NEAR(icon->GetComponent<engine::RectTransform>()->anchoredPosition.y, -down * (1 - t),
                1e-3);
    // Together with the 0.5 s above this makes 1.2 s, past the end of the flight, when the panel
    // goes, the sound plays and the count moves.
    game->StepSeconds(0.7);
    EXPECT_FALSE(RewardPanelUp());
    EXPECT_EQ(game->SoundCount("achievement"), 1);
    EXPECT_EQ(Text("LifeCount"), "3");
}

TEST_F(RewardedAds, APowerUpWonOnTheTitleTakesTheMessagesPlaceAndReachesTheBankAfterItsFlight) {
    Open("Start");
    // Brings up the message whose button offers the video, so it has to come before the watching.
    game->Find<NotificationPopup>()->TryPowerUps();
    const auto* freeze = game->FindEntity("BankFreezeCount")->GetComponent<engine::UIText>();
    // A copy of the text, because the label itself changes later; the last check reads it as a
    // number and adds one.
    const std::string before = freeze->text;
    WatchToTheEnd("NotificationAd");
    EXPECT_EQ(Message(), "") << "the message that offered the video gives way to the reward";
    game->StepSeconds(0.3);
    EXPECT_TRUE(RewardPanelUp());
    EXPECT_EQ(freeze->text, before) << "the bank waits for the icon";
    Press("RewardCollect");
    game->StepSeconds(1.2);
    EXPECT_FALSE(RewardPanelUp());
    EXPECT_EQ(freeze->text, std::to_string(std::stoi(before) + 1));
}

TEST_F(RewardedAds, ASkippedViewGivesNothingAndWarns) {
    Open("Start", Lives(2));
    game->StepSeconds(kVideo.readySeconds + 0.1);
    Press("LifeButton");
    EXPECT_TRUE(ClipShows());
    // Half way through, so the clip cannot count as played out when Skip is pressed.
    game->StepSeconds(kVideo.clipSeconds / 2);
    Press("SponsoredClipSkip");
    ExpectNothingGranted("The player skipped the video - DO NOT REWARD!",
                         engine::LogLevel::Warning);
}

TEST_F(RewardedAds, WithNoFillTheViewFailsAndGivesNothing) {
    // The setting is written to the data folder as part of the options, so it is there when the
    // game starts.
    Open("Start", Lives(2), WithSettings("ads.noFill=1\n"));
    game->StepSeconds(kVideo.readySeconds + 0.1);
    Press("LifeButton");
    // A failed view is logged as an error, a skipped one as a warning, and both leave the player
    // with the same two lives.
    ExpectNothingGranted("Video failed to show", engine::LogLevel::Error);
}

TEST_F(RewardedAds, ButtonsThatCannotBePressedSayWhy) {
    Open("Start", Lives(2));
    EXPECT_FALSE(Button("LifeButton").interactable);
    EXPECT_EQ(Status("LifeButton"), RewardedAdButton::kLoading);
    game->StepSeconds(kVideo.readySeconds + 0.1);
    EXPECT_TRUE(Button("LifeButton").interactable);
    EXPECT_EQ(Status("LifeButton"), "");
    // Takes the service away from a button that was pressable a moment ago. The wait of 1.1 s lets
    // the button look again and change its reason.
    Video("LifeButton").advertising = nullptr;
    game->StepSeconds(1.1);
    EXPECT_FALSE(Button("LifeButton").interactable);
    EXPECT_EQ(Status("LifeButton"), RewardedAdButton::kUnsupported);
}

TEST_F(RewardedAds, AtFullLivesTheLifeButtonWaitsWhileThePowerUpOfferIsPressable) {
    Open("Start");
    game->Find<NotificationPopup>()->TryPowerUps();
    // Both buttons have waited long enough for a video, so what holds the life button back is the
    // full lives and not the loading.
    game->StepSeconds(kVideo.readySeconds + 0.1);
    EXPECT_FALSE(Button("LifeButton").interactable);
    EXPECT_EQ(Status("LifeButton"), RewardedAdButton::kLivesFull);
    EXPECT_TRUE(Button("NotificationAd").interactable);
    EXPECT_EQ(Status("NotificationAd"), "");
}

TEST_F(RewardedAds, TheHintsVideoInPlayAddsAFreezeThatFliesLeft) {
    // The fly met before: no first-meeting card keeps the hint waiting its turn.
    Open("Level_Campaign", [](AccessSaveData& s) { s.NeedBugTutorial(1); });
    game->Find<NotificationPopup>()->TryPowerUps();
    const int before = Save().GetPowerUp_Freeze();
    WatchToTheEnd("NotificationAd");
    EXPECT_TRUE(game->Logged("Freeze Power Added!!!"));
    EXPECT_EQ(Text("RewardItemEarned"), "Freeze Power Added");
    EXPECT_EQ(SavedRecord().powerUp_Freeze, before + 1);
    EXPECT_EQ(AdEvents()[0].values, (AnalyticsValues{{"Rewarded Item", std::string("Freeze")}}));
    game->StepSeconds(0.5);
    Press("RewardCollect");
    game->StepSeconds(0.5);
    const auto* icon = game->FindEntity("RewardIcon");
    const float t = icon->transform().LocalScale().x;
    // Half of the 1280 wide screen is 640, so at half scale the icon should be at -320.
    const float left = static_cast<float>(1280 / 2);
    EXPECT_NEAR(icon->GetComponent<engine::RectTransform>()->anchoredPosition.x, -left * (1 - t),
                1e-3);
    // At full scale the expected position is 0, which an icon that never left would also meet.
    // These bounds make sure it was caught in flight.
    EXPECT_GT(t, 0.3f);
    EXPECT_LT(t, 0.7f);
}

// The window loses the focus while the clip shows, 3 s in or once it has played out, and comes
// back 2 s later: on the title, and in both play scenes, where losing the focus opens the pause
// menu under the clip. The clip waits while the player is away and goes on after; Close gives
// one outcome and the Freeze; the pause key and Escape work as ever once the clip is gone.
TEST_F(RewardedAds, AFocusSwitchDuringTheClipOrAfterItLeavesItToGoOnAndCloseOnce) {
    const struct {
        const char* scene;
        bool pauseMenu;
    } scenes[] = {{"Start", false}, {"Level_Campaign", true}, {"Level_Hangry", true}};
    for (const auto& where : scenes) {
        // The first time falls inside the clip, the second half a second after its end, when it is
        // waiting for Close.
        for (const float awayAt : {3.0f, kVideo.clipSeconds + 0.5f}) {
            SCOPED_TRACE(std::string(where.scene) + ", away " + std::to_string(awayAt) + " s in");
            Open(where.scene, MetTheOpeningBugs);
            const int before = Save().GetPowerUp_Freeze();
            game->Find<NotificationPopup>()->TryPowerUps();
            game->StepSeconds(kVideo.readySeconds + 0.1);
            Press("NotificationAd");
            ASSERT_TRUE(ClipShows());
            auto& service = *game->Find<SponsoredClip>()->service;
            game->StepSeconds(awayAt);
            const float seen = service.Elapsed();
            game->SetWindowFocus(false);
            // 120 frames are 2 s, far more than the 0.05 s by which the elapsed time may differ.
            game->StepFrames(120);
            EXPECT_NEAR(service.Elapsed(), seen, 0.05) << "the clip waits for the player";
            game->SetWindowFocus(true);
            game->StepFrames(2);
            auto* pause = game->Find<PauseController>();
            // The null check lets a scene without a pause controller count as not paused.
            EXPECT_EQ(pause && pause->IsPaused(), where.pauseMenu);
            EXPECT_TRUE(ClipShows());
            // The cast drops a fraction of a second at most, and about 3 s have been seen already,
            // so this is enough to reach the end.
            game->StepFrames(60 * static_cast<int>(kVideo.clipSeconds));
            EXPECT_EQ(service.phase(), LocalAdvertising::Phase::PlayedOut) << "it went on";
            Press("SponsoredClipClose");
            game->StepFrames(2);
            EXPECT_FALSE(ClipShows());
            EXPECT_EQ(game->LogCount("Player successfully watched Ad. Player Rewarded."), 1);
            EXPECT_EQ(SavedRecord().powerUp_Freeze, before + 1);

            if (where.pauseMenu) {
                // The menu that opened when the focus was lost is still up, so one press closes
                // it.
                game->PressKey(engine::Key::Pause);
                game->StepFrames(2);
                EXPECT_FALSE(pause->IsPaused()) << "the pause key goes on";
            }
            game->StepSeconds(0.5);
            EXPECT_TRUE(RewardPanelUp());
            Press("RewardCollect");
            game->StepSeconds(1.2);
            game->PressKey(engine::Key::Back);
            game->StepFrames(2);
            EXPECT_TRUE(game->Find<QuitPlayController>()->quitCanvas->enabled) << "Escape leaves";
            // Ends this game so that the next pass starts with a fresh save and log. The framework
            // calls TearDown once more after the last pass, so it has to bear being called twice.
            TearDown();
        }
    }
}

TEST_F(RewardedAds, AnInvalidItemIsLoggedAndGrantsNothing) {
    Open("Start", Lives(2));
    // Changed before the view, which is then watched to its end, so the item number is the one
    // thing that stops the reward.
    Video("LifeButton").itemWonNum = 0;
    WatchToTheEnd("LifeButton");
    EXPECT_TRUE(game->Logged("Invalid item being added via AdAddedUpdater: 0"));
    EXPECT_EQ(Save().GetLifeCountRegular(), 2);
    EXPECT_TRUE(AdEvents().empty());
    game->StepSeconds(0.2);
    EXPECT_TRUE(RewardPanelUp()) << "it closes by its button as ever";
}

TEST_F(RewardedAds, OutOfLivesThePopupsVideoGivesALifeAndTheClipTakesAllInput) {
    Open("LevelSelectCanvas1", Lives(0));
    Press("Level 1");
    EXPECT_EQ(Message(), "Out of lives");
    game->StepSeconds(kVideo.readySeconds + 0.1);
    Press("NotificationAd");
    ASSERT_TRUE(ClipShows());
    game->PressKey(engine::Key::Back);  // held by the clip: no quit dialog
    game->StepSeconds(0.1);
    EXPECT_FALSE(game->Find<QuitPlayController>()->quitCanvas->enabled);
    const size_t loads = Loads();
    // The tap itself succeeds, so it is the unchanged number of loads that shows the level button
    // did not react.
    EXPECT_TRUE(game->TapUi("Level 1"));  // under the clip
    EXPECT_EQ(Loads(), loads);
    // With the 0.1 s stepped above, this takes the clip just past its end, so closing it counts as
    // a finished view.
    game->StepSeconds(kVideo.clipSeconds);
    auto* clip = game->Find<SponsoredClip>();
    clip->CloseClip();  // closed twice in one frame
    clip->CloseClip();
    game->StepSeconds(0.1);
    EXPECT_EQ(game->LogCount("Player successfully watched Ad. Player Rewarded."), 1);
    EXPECT_EQ(Save().GetLifeCountRegular(), 1);
    game->StepSeconds(0.5);
    Press("RewardCollect");
    game->StepSeconds(1.2);
    Press("NotificationOK");
    EXPECT_EQ(Message(), "");
    EXPECT_FALSE(game->FindEntity("NotificationAd Label")->GetComponent<engine::UIText>()->enabled)
        << "the hidden button's label does not float over the panel";
    Press("Level 1");  // in at last, by the tutorial of a fresh record
    EXPECT_EQ(LastLoad(), "Level_Campaign_Tutorial");
}

}  // namespace
}  // namespace snaptongue::testing
