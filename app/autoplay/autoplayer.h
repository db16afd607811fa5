#pragma once
// The autoplayer plays as a person does: between frames it looks at the field (FieldWatcher)
// and queues pointer events for the next frame, nothing else. It presses the button an open
// popup waits for ("OK", "Collect", a tutorial's "Start", a video's "Close"; out of lives, it
// first watches the videos for lives), and otherwise, with the tongue at rest, presses where
// the shot planner says and releases on the next frame. Once a level is decided it presses
// "Next" (or "Replay" after a loss) after a pause, so a window shows it playing on; on the
// menus it goes to the level it has to play (MenuButtonToPress). When the level has fewer
// throws than hits and no throw eats enough of them, it takes a power-up from the bank drawer
// (BankShopper), through the drawer's buttons. ThrowTally keeps what its throws did.

#include <cstdint>
#include <optional>
#include <string>

#include "app/autoplay/bank_shopper.h"
#include "app/autoplay/field_view.h"
#include "app/autoplay/shot_planner.h"
#include "app/autoplay/throw_tally.h"

namespace engine {
class Engine;
}

namespace snaptongue::app {

class Autoplayer {
  public:
    explicit Autoplayer(ShotTuning tuning = {}) : planner_(tuning) {}

    // Between frames: reads the scene as the last frame left it, queues the next frame's input.
    void BeforeFrame(engine::Engine& engine);

    int ThrowsMade() const { return tally_.Record().throws; }
    const AutoplayRecord& Record() const { return tally_.Record(); }
    // The level was decided by the last frame it looked at.
    bool SawLevelDecided() const { return decided_; }

  private:
    struct Choice {
        std::string label;
        engine::Vec2 at;
    };
    // A button to press now, if a popup waits for one or the level is over.
    std::optional<engine::Vec2> ButtonToPress(const FieldView& view);
    // The open popup's button to press; out of lives, the video for a life.
    std::optional<Choice> PopupButton(const FieldView& view);
    // With the tongue at rest: goes on with a visit to the bank, or starts one when it is due.
    void AtTheBank(engine::Engine& engine, const FieldView& view);
    // Presses `at` for the next frame and releases it on the one after.
    void Press(engine::Engine& engine, engine::Vec2 at);
    // The same on a menu, once a screen has been seen a moment.
    void PressOnMenu(engine::Engine& engine, engine::Vec2 at);

    // While it waits in the campaign it weighs a throw every few frames, as a player looks
    // again now and then (the first look after the tongue comes to rest is at once), and half
    // as often while the field is far from a sweep it holds out for; against the clock it
    // looks every frame.
    static constexpr int kFramesPerLook = 4;
    // A scene shows its cards and tutorials as it starts: its buttons are looked at every
    // frame for this long.
    static constexpr double kSecondsBeforeCalm = 3;

    ShotPlanner planner_;
    FieldWatcher watcher_;
    std::optional<engine::Vec2> pressed_;      // to release before the next frame
    float waited_ = 0;                         // seconds at rest without a throw
    int framesSinceLook_ = 0;                  // frames since it last weighed a throw
    std::optional<engine::Vec2> popupButton_;  // where it was a frame ago
    float decidedFor_ = 0;
    bool nextPressed_ = false;
    double menuShownSince_ = -1;  // the menu screen in view, by when it was shown
    bool menuPressed_ = false;
    int videosWatched_ = 0;  // for the "Out of lives" popup in view
    float videoWaited_ = 0;  // seconds that popup has waited for its next video
    bool decided_ = false;
    bool playing_ = false;        // the last look was at play, with no message up
    int framesSinceButtons_ = 0;  // since it last looked at the buttons in view
    ThrowTally tally_;
    BankShopper shopper_;
    bool bankTried_ = false;    // in this wait for a throw
    double bankModeUntil_ = 0;  // game time: a mode running till then came from the bank
};

}  // namespace snaptongue::app
