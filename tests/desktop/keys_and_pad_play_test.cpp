// Level 1 played to a win with the keyboard alone, and with a game controller alone, through
// synthetic SDL events into the windowed backend (SDL's dummy video and audio drivers): the
// arrow keys or the left stick steer the aim, Space or A throws and closes the popups. The
// player decides where to aim as the autoplayer's planner would; only the keys reach the game.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/autoplay/field_view.h"
#include "app/autoplay/shot_planner.h"
#include "content/scene_table.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "game/frog/key_aim.h"
#include "game/play/play_summary.h"
#include "game/process_state.h"
#include "game/progress/access_save_data.h"

namespace snaptongue {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 270;
constexpr int kFrameLimit = 60 * 180;  // three minutes of play
constexpr float kClose = 3.5f;         // pixels between the aim and the planned point to throw

void Push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// What the player's hands do: tilt (-1..1 per axis, y up) and a press of the action button.
class Hands {
  public:
    virtual ~Hands() = default;
    virtual void Tilt(engine::Vec2 tilt) = 0;
    virtual void Press() = 0;
};

class Keyboard final : public Hands {
  public:
    void Tilt(engine::Vec2 tilt) override {
        Hold(SDLK_LEFT, tilt.x < 0, left_);
        Hold(SDLK_RIGHT, tilt.x > 0, right_);
        Hold(SDLK_DOWN, tilt.y < 0, down_);
        Hold(SDLK_UP, tilt.y > 0, up_);
    }
    void Press() override {
        Key(SDLK_SPACE, true);
        Key(SDLK_SPACE, false);
    }

  private:
    static void Key(SDL_Keycode sym, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = sym;
        Push(e);
    }
    static void Hold(SDL_Keycode sym, bool want, bool& held) {
        if (want != held) Key(sym, want);
        held = want;
    }
    bool left_ = false, right_ = false, down_ = false, up_ = false;
};

class GamePad final : public Hands {
  public:
    void Tilt(engine::Vec2 tilt) override {
        Axis(SDL_CONTROLLER_AXIS_LEFTX, tilt.x, x_);
        Axis(SDL_CONTROLLER_AXIS_LEFTY, -tilt.y, y_);  // SDL's y grows downwards
    }
    void Press() override {
        Button(true);
        Button(false);
    }

  private:
    static void Axis(SDL_GameControllerAxis axis, float value, Sint16& last) {
        const auto v = static_cast<Sint16>(value * 32767);
        if (v == last) return;
        last = v;
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = static_cast<Uint8>(axis);
        e.caxis.value = v;
        Push(e);
    }
    static void Button(bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
        e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
        Push(e);
    }
    Sint16 x_ = 0, y_ = 0;
};

class KeysAndPadPlay : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ResetProcessState();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "snaptongue-keys-XXXXXX").string();
        data_ = mkdtemp(pattern.data());
    }
    void TearDown() override {
        engine_.reset();
        std::filesystem::remove_all(data_);
        ResetProcessState();
    }

    engine::Engine& StartLevel1() {
        engine::EngineConfig config;
        config.backend = engine::BackendKind::Windowed;
        config.width = kWidth;
        config.height = kHeight;
        config.vsync = false;
        config.maxFramesPerSecond = 0;
        config.fixedTimeWindowed = true;
        config.seed = 1;
        config.dataDir = data_;
        config.logToStderr = false;
        engine_ = std::make_unique<engine::Engine>(config, content::BuildSceneTable());
        engine::Scene& empty = engine_->scene();
        AccessSaveData* save = nullptr;
        empty.Build([&] { save = &empty.CreateEntity("Setup").AddComponent<AccessSaveData>(); });
        save->Start();
        save->SetTutorialComplete_Campaign(true);
        save->SetCurrentLevel(1);
        engine_->StartScene("Level_Campaign");
        return *engine_;
    }

    std::filesystem::path data_;
    std::unique_ptr<engine::Engine> engine_;
};

// Plays until the level is decided; the state it ends in ("won", "lost", or "none" when the
// frames ran out).
std::string Play(engine::Engine& engine, Hands& hands) {
    app::FieldWatcher watcher;
    app::ShotPlanner planner;
    float waited = 0;
    int sinceButton = 0;
    for (int frame = 0; frame < kFrameLimit && !engine.QuitRequested(); ++frame) {
        const app::FieldView view = watcher.Look(engine.scene());
        if (view.decided) break;
        const KeyAim* aim = engine.scene().FindObjectOfType<KeyAim>();
        const bool popup = view.buttons.count("OK") || view.buttons.count("Collect");
        ++sinceButton;
        if (popup) {
            // The first press shows the focus on the popup's button, the next presses it.
            hands.Tilt({});
            if (sinceButton > 20) {
                hands.Press();
                sinceButton = 0;
            }
        } else if (aim && view.playable && view.tongue.atRest) {
            const std::optional<engine::Vec2> plan = planner.Plan(view, waited);
            waited += view.frameTime;
            if (!aim->Aiming()) {
                hands.Tilt({0, 1});  // any tilt brings the aim out
            } else if (plan) {
                const engine::Vec2 d = *plan - aim->AimPoint();
                if (std::abs(d.x) <= kClose && std::abs(d.y) <= kClose) {
                    hands.Tilt({});
                    hands.Press();
                    waited = 0;
                } else {
                    // Full tilt far off, gentler near: the aim moves at most a few pixels a frame.
                    auto axis = [](float v) {
                        return std::abs(v) <= kClose ? 0.0f : std::clamp(v / 20, -1.0f, 1.0f);
                    };
                    engine::Vec2 tilt{axis(d.x), axis(d.y)};
                    auto lift = [](float v) {
                        return v == 0 ? 0 : (v < 0 ? -1 : 1) * std::max(std::abs(v), 0.35f);
                    };
                    hands.Tilt({lift(tilt.x), lift(tilt.y)});
                }
            } else {
                hands.Tilt({});
            }
        } else {
            hands.Tilt({});
        }
        engine.RunFrame();
    }
    return SummarizePlay(engine.scene()).state;
}

TEST_P(KeysAndPadPlay, Level1IsWonWithOnlyTheseHands) {
    const bool pad = GetParam();
    engine::Engine& engine = StartLevel1();
    std::unique_ptr<Hands> hands;
    if (pad) {
        hands = std::make_unique<GamePad>();
    } else {
        hands = std::make_unique<Keyboard>();
    }
    EXPECT_EQ(Play(engine, *hands), "won");
    EXPECT_TRUE(engine.log().Contains("Current Level Won: 1"));
}

INSTANTIATE_TEST_SUITE_P(Device, KeysAndPadPlay, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "GamePad" : "Keyboard"; });

}  // namespace
}  // namespace snaptongue
