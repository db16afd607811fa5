#include "app/autoplay/autoplayer.h"

#include <array>
#include <string_view>

#include "app/autoplay/menu_walker.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace snaptongue::app {
namespace {

// The buttons that close a popup: the bestiary card, the message popup, the achievement or
// reward, the tutorial's start, a video played out. A video is never skipped.
constexpr std::array<std::string_view, 4> kPopupButtons = {"OK", "Collect", "Start", "Close"};
// Out of lives, the popup's button that offers a video for a life, and how long the bot waits
// for the video to be ready before it gives up and presses "OK".
constexpr std::string_view kOutOfLives = "Out of lives";
constexpr std::string_view kWatch = "Watch";
constexpr float kSecondsForAVideo = 5;
// On the result panel: on after a win, again after a loss (the next level stays shut).
constexpr std::array<std::string_view, 2> kResultButtons = {"Next", "Replay"};
// A person looks at the result a moment before going on.
constexpr float kSecondsBeforeNext = 1.5f;
constexpr float kSecondsOnAMenu = 0.8f;

}  // namespace

void Autoplayer::BeforeFrame(engine::Engine& engine) {
    // A popup, a menu, the bank, a result or a scene's first seconds (its cards) have their
    // buttons looked at every frame; at play with none of them in view, a look at the buttons
    // every few frames finds the next popup soon enough (walking the scene's UI every frame
    // was a sixth of an autoplayed game).
    const bool calm = playing_ && !popupButton_ && !shopper_.Busy() &&
                      engine.time().SinceSceneStart() >= kSecondsBeforeCalm;
    const bool withButtons = !calm || ++framesSinceButtons_ >= kFramesPerLook;
    const FieldView view = watcher_.Look(engine.scene(), withButtons);
    if (withButtons) framesSinceButtons_ = 0;
    playing_ = view.playable && !view.decided && view.message.empty();
    decided_ = view.decided;
    tally_.Look(view);
    if (pressed_) {
        engine.input().Queue(engine::InputEvent::Up(*pressed_));
        pressed_.reset();
        return;
    }
    // The bank's purchase panel has a "Close" of its own: no popup's.
    if (shopper_.Busy() && !view.decided) {
        AtTheBank(engine, view);
        return;
    }
    if (const std::optional<engine::Vec2> button =
            view.buttonsSeen ? ButtonToPress(view) : std::nullopt) {
        Press(engine, *button);
        return;
    }
    if (popupButton_) return;  // a popup still slides in
    if (!view.playable) {
        if (const std::optional<engine::Vec2> button = MenuButtonToPress(engine.scene(), view))
            PressOnMenu(engine, *button);
        return;
    }
    if (view.decided || !view.tongue.atRest) return;
    const int framesPerLook = planner_.FarFromASweep() ? 2 * kFramesPerLook : kFramesPerLook;
    if (!view.againstTheClock && waited_ > 0 && ++framesSinceLook_ < framesPerLook) {
        waited_ += view.frameTime;
        return;
    }
    framesSinceLook_ = 0;
    if (const std::optional<engine::Vec2> touch = planner_.Plan(view, waited_)) {
        Press(engine, *touch);
        const bool fromBank = engine.time().now < bankModeUntil_;
        tally_.Thrown(view, !view.modes.Any() ? ModeSource::none
                            : fromBank        ? ModeSource::bank
                                              : ModeSource::bug);
        waited_ = 0;
        bankTried_ = false;
        return;
    }
    waited_ += view.frameTime;
    AtTheBank(engine, view);
}

void Autoplayer::AtTheBank(engine::Engine& engine, const FieldView& view) {
    if (!shopper_.Busy()) {
        const bool due = planner_.HoldingOut() && !view.modes.Any() && !bankTried_ &&
                         waited_ >= planner_.Tuning().bankPatience;
        if (!due) return;
        bankTried_ = true;
        const std::optional<BankPowerUp> powerUp = planner_.FromBank(view);
        if (!powerUp || !shopper_.Start(*powerUp, view.bank)) return;
    }
    if (const std::optional<BankShopper::Press> press = shopper_.Next(view)) {
        Press(engine, press->at);
        if (press->spent) {
            tally_.BankUsed();
            bankModeUntil_ = engine.time().now + planner_.Tuning().sweep.modeSeconds;
        }
    }
}

std::optional<Autoplayer::Choice> Autoplayer::PopupButton(const FieldView& view) {
    if (view.message != kOutOfLives) {
        videosWatched_ = 0;
        videoWaited_ = 0;
    } else if (view.lives < view.maxLives && videosWatched_ < view.maxLives) {
        // Lives up to the full three, so one lost level does not leave the bot out again (and
        // no more videos than that, should they give nothing); then the popup's "OK".
        if (const auto it = view.buttons.find(std::string(kWatch)); it != view.buttons.end())
            return Choice{std::string(kWatch), it->second};
        if (view.waitingButtons.contains(std::string(kWatch)) && videoWaited_ < kSecondsForAVideo) {
            videoWaited_ += view.frameTime;
            return std::nullopt;
        }
    }
    std::optional<Choice> choice;
    for (std::string_view label : kPopupButtons) {
        if (const auto it = view.buttons.find(std::string(label)); it != view.buttons.end())
            choice = Choice{std::string(label), it->second};
    }
    return choice;
}

std::optional<engine::Vec2> Autoplayer::ButtonToPress(const FieldView& view) {
    // A popup's button is pressed once it has stopped moving (the panels slide in).
    const std::optional<Choice> choice = PopupButton(view);
    const std::optional<engine::Vec2> popup =
        choice ? std::optional<engine::Vec2>(choice->at) : std::nullopt;
    const bool steady = popup && popupButton_ && *popup == *popupButton_;
    popupButton_ = popup;
    if (popup && steady && choice->label == kWatch) {
        // With the life it brings, the level the bot wanted is pressed again.
        ++videosWatched_;
        videoWaited_ = 0;
        menuPressed_ = false;
        nextPressed_ = false;
        decidedFor_ = 0;
    }
    if (popup) return steady ? popup : std::nullopt;

    if (!view.decided) {
        decidedFor_ = 0;
        nextPressed_ = false;
        return std::nullopt;
    }
    decidedFor_ += view.frameTime;
    if (nextPressed_ || decidedFor_ < kSecondsBeforeNext) return std::nullopt;
    for (std::string_view label : kResultButtons) {
        if (const auto it = view.buttons.find(std::string(label)); it != view.buttons.end()) {
            nextPressed_ = true;
            return it->second;
        }
    }
    return std::nullopt;
}

void Autoplayer::PressOnMenu(engine::Engine& engine, engine::Vec2 at) {
    // A person looks at a screen a moment before pressing, and presses once per screen shown.
    const double shownSince = engine.time().sceneStart;
    if (shownSince != menuShownSince_) {
        menuShownSince_ = shownSince;
        menuPressed_ = false;
    }
    if (menuPressed_ || engine.time().SinceSceneStart() < kSecondsOnAMenu) return;
    menuPressed_ = true;
    Press(engine, at);
}

void Autoplayer::Press(engine::Engine& engine, engine::Vec2 at) {
    engine.input().Queue(engine::InputEvent::Down(at));
    pressed_ = at;
}

}  // namespace snaptongue::app
