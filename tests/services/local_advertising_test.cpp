// The local stand-ins' settings file, and the sponsored clips of the local advertising
// service: readiness, the three outcomes, each delivered once by a frame step.
#include "game/services/local_advertising.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/services/service_settings.h"
#include "tests/save/temp_folder.h"

namespace snaptongue {
namespace {

using testing::TempFolder;

// Each case gives a file's text and the complete settings expected from it, so a bad line is also
// seen to leave the other settings alone.
TEST(ServiceSettings, TheFileOverridesTheBuildLineByLineAndBadLinesChangeNothing) {
    const ServiceSettings built = BuiltInServiceSettings();
    EXPECT_TRUE(IsAdvertisingGameId(built.advertising.gameId)) << built.advertising.gameId;
    struct Case {
        const char* file;
        std::string gameId;
        bool testMode, noFill, signIn;
        const char* warning;  // or empty
    };
    // The game id and test mode come from the build, so the table holds whatever those two are.
    // The noFill and signIn defaults are written out as false and true.
    const std::string id = built.advertising.gameId;
    const bool test = built.advertising.testMode;
    const Case cases[] = {
        {"", id, test, false, true, ""},
        {"# a tester's settings\nads.gameId = 1234567\nads.testMode=1\n", "1234567", true, false,
         true, ""},
        {"ads.noFill=true  # every view fails\ngames.signIn=0\n", id, test, true, false, ""},
        {"ads.gameId=12345678\n", id, test, false, true,
         "services.cfg line 1: ads.gameId must be 7 decimal digits; the line is ignored"},
        {"\nads.gameId=12a4567\n", id, test, false, true,
         "services.cfg line 2: ads.gameId must be 7 decimal digits; the line is ignored"},
        {"ads.noFill=yes\n", id, test, false, true,
         "services.cfg line 1: ads.noFill must be 0 or 1; the line is ignored"},
        {"ads.colour=green\n", id, test, false, true,
         "services.cfg line 1: unknown setting ads.colour; the line is ignored"},
        {"gameId\n", id, test, false, true,
         "services.cfg line 1: not a key=value line; the line is ignored"},
        {"ads.colour_of_the_frog_on_the_title_screen_at_night=green\n", id, test, false, true,
         "services.cfg line 1: unknown setting ads.colour_of_the_frog_on_the_title_scre... "
         "(51 characters); the line is ignored"},
    };
    // A new folder and log for each case keep one case's file and warnings out of the next.
    for (const Case& c : cases) {
        TempFolder folder;
        // An empty text writes no file at all, so the first case covers a missing file, which must
        // give the defaults without a warning.
        if (*c.file) folder.Write(ServiceSettings::kFileName, c.file);
        engine::Log log(false);
        const ServiceSettings s = ReadServiceSettings(folder.path(), &log);
        EXPECT_EQ(s.advertising.gameId, c.gameId) << c.file;
        EXPECT_EQ(s.advertising.testMode, c.testMode) << c.file;
        EXPECT_EQ(s.advertising.noFill, c.noFill) << c.file;
        EXPECT_EQ(s.signIn, c.signIn) << c.file;
        if (*c.warning) {
            ASSERT_EQ(log.Entries().size(), 1u) << c.file;
            EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
            EXPECT_EQ(log.Entries()[0].text, c.warning);
        } else {
            EXPECT_TRUE(log.Entries().empty()) << c.file;
        }
    }
}

// Every scene asks for the settings: the file is read once in a process, and again in the next.
TEST(ServiceSettings, TheFileIsReadOncePerProcess) {
    TempFolder folder;
    // The unknown setting is there to be counted: each reading of the file would log one more
    // warning.
    folder.Write(ServiceSettings::kFileName, "ads.colour=green\ngames.signIn=0\n");
    engine::Log log(false);
    for (int scene = 0; scene < 3; ++scene)
        EXPECT_FALSE(ProcessServiceSettings(folder.path(), &log).signIn);
    EXPECT_EQ(log.Entries().size(), 1u) << "one warning, not one a scene";
    folder.Write(ServiceSettings::kFileName, "games.signIn=1\n");
    // The file now says 1, but the remembered 0 is still returned until ForgetServiceSettings is
    // called.
    EXPECT_FALSE(ProcessServiceSettings(folder.path(), &log).signIn);
    ForgetServiceSettings();  // a new process
    EXPECT_TRUE(ProcessServiceSettings(folder.path(), &log).signIn);
    // The remembered settings outlive this test, so they are dropped here before another test in
    // the same process can see them.
    ForgetServiceSettings();
}

// A service initialised as the buttons do, and the outcomes it delivers.
struct Clips {
    // The service receives the address of log, so log must stay declared above service: members
    // are built in that order and destroyed in reverse.
    explicit Clips(bool noFill = false, bool testMode = false) : service(noFill, &log) {
        service.Initialize("4718205", testMode);
    }
    // Runs whole frames, so it can pass the asked time by up to one frame; zero seconds runs none.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) service.Step(kFrame);
    }
    // Returns whether the service took the request. The outcome arrives later through the
    // callback, which holds this object's address, so a Clips must stay in place while a view is
    // open.
    bool Show() {
        return service.Show("rewardedVideo", [this](ShowResult r) { outcomes.push_back(r); });
    }
    static constexpr float kFrame = 1.0f / 60;
    engine::Log log{false};
    LocalAdvertising service;
    std::vector<ShowResult> outcomes;
};

TEST(LocalAdvertising, AClipIsReadyAMomentAfterSetUpAndAgainAfterEachView) {
    const auto timing = LocalAdvertising::kLiveTiming;
    Clips clips;
    EXPECT_FALSE(clips.service.IsReady("rewardedVideo"));
    EXPECT_FALSE(clips.Show()) << "nothing to show yet: no outcome will follow";
    clips.Run(timing.readySeconds);
    EXPECT_TRUE(clips.service.IsReady("rewardedVideo"));
    // An empty placement name is not ready even while a clip is waiting.
    EXPECT_FALSE(clips.service.IsReady(""));
    // A repeated set-up must neither restart the wait for a clip nor switch the mode, although it
    // asks for test mode here.
    clips.service.Initialize("4718205", true);  // another button of the screen
    EXPECT_TRUE(clips.service.IsReady("rewardedVideo"));
    EXPECT_FALSE(clips.service.TestMode()) << "the first set-up holds";

    ASSERT_TRUE(clips.Show());
    EXPECT_TRUE(clips.service.ClipShows());
    EXPECT_FALSE(clips.service.IsReady("rewardedVideo"));
    EXPECT_FALSE(clips.Show()) << "one clip at a time";
    clips.Run(timing.clipSeconds);
    EXPECT_EQ(clips.service.phase(), LocalAdvertising::Phase::PlayedOut);
    clips.service.Close();
    EXPECT_TRUE(clips.outcomes.empty()) << "never from inside the button's call";
    // Close only settles the result; the next Step is what calls back.
    clips.service.Step(Clips::kFrame);
    EXPECT_EQ(clips.outcomes, std::vector<ShowResult>{ShowResult::Finished});
    // Each view uses up its clip, so readiness has to be waited for again, for readySeconds as at
    // the start.
    EXPECT_FALSE(clips.service.IsReady("rewardedVideo"));
    clips.Run(timing.readySeconds);
    EXPECT_TRUE(clips.service.IsReady("rewardedVideo"));
}

// The cases cover the three results, with one more where Skip comes too late: once the clip has
// played out, Skip changes nothing and the view still counts as Finished.
TEST(LocalAdvertising, EveryViewEndsWithExactlyOneOutcome) {
    const auto live = LocalAdvertising::kLiveTiming;
    struct Case {
        const char* what;
        float watch;  // seconds before the buttons
        bool skip, close;
        ShowResult result;
    };
    const Case cases[] = {
        {"played out, closed twice", live.clipSeconds, false, true, ShowResult::Finished},
        {"played out, Skip gone", live.clipSeconds, true, true, ShowResult::Finished},
        {"skipped halfway", live.clipSeconds / 2, true, true, ShowResult::Skipped},
        {"no fill", 0, false, false, ShowResult::Failed},
    };
    for (const Case& c : cases) {
        // The case that expects Failed is the one that needs a service without clips. Show still
        // accepts that view, and the failure arrives without a button being pressed.
        Clips clips(/*noFill=*/c.result == ShowResult::Failed);
        clips.Run(live.readySeconds);
        ASSERT_TRUE(clips.Show()) << c.what;
        clips.Run(c.watch);
        // The second round presses the buttons of a view that is already settled, which must not
        // add an outcome.
        for (int twice = 0; twice < 2; ++twice) {
            if (c.skip) clips.service.Skip();
            if (c.close) clips.service.Close();
        }
        clips.Run(1);
        EXPECT_EQ(clips.outcomes, std::vector<ShowResult>{c.result}) << c.what;
        // Waits a clip's length more and presses again with no view open, to catch a late or
        // repeated callback.
        clips.Run(live.clipSeconds);
        clips.service.Skip();
        clips.service.Close();
        clips.Run(1);
        EXPECT_EQ(clips.outcomes.size(), 1u) << c.what << ": nothing after the outcome";
    }
}

TEST(LocalAdvertising, SkipAndCloseWaitForTheirMoment) {
    for (const bool testMode : {false, true}) {
        const auto timing =
            testMode ? LocalAdvertising::kTestTiming : LocalAdvertising::kLiveTiming;
        Clips clips(false, testMode);
        clips.Run(timing.readySeconds);
        ASSERT_TRUE(clips.Show());
        // Stops 0.1 s before skipping is allowed. The next run ends 0.05 s before it, and the one
        // after that 0.05 s past it. The two early runs can overshoot by a frame each, about 0.033
        // s together, which still fits within the 0.05 s.
        clips.Run(timing.skipAfterSeconds - 0.1f);
        clips.service.Skip();
        clips.service.Close();
        clips.Run(0.05f);
        // The early presses are dropped, not remembered: nothing has been delivered a few frames
        // later.
        EXPECT_TRUE(clips.outcomes.empty()) << "testMode " << testMode;
        clips.Run(0.1f);
        EXPECT_TRUE(clips.service.CanSkip());
    }
    EXPECT_LT(LocalAdvertising::kTestTiming.clipSeconds, LocalAdvertising::kLiveTiming.clipSeconds);
    EXPECT_GE(LocalAdvertising::kLiveTiming.clipSeconds, 5);
    EXPECT_LE(LocalAdvertising::kLiveTiming.clipSeconds, 15);
}

TEST(LocalAdvertising, AnIdentifierThatIsNotSevenDigitsIsRefusedForGood) {
    // No digits, six, eight, and seven characters with a letter among them.
    for (const char* id : {"", "471820", "47182050", "47182a5"}) {
        engine::Log log(false);
        LocalAdvertising service(false, &log);
        service.Initialize(id, false);
        // 300 frames of 1/60 s are five seconds, in which a refused service must not become ready.
        for (int i = 0; i < 300; ++i) service.Step(1.0f / 60);
        EXPECT_FALSE(service.IsReady("rewardedVideo")) << id;
        ASSERT_FALSE(log.Entries().empty());
        EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error) << id;
    }
}

}  // namespace
}  // namespace snaptongue
