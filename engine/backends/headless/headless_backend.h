#pragma once
// No window, no audio device: a virtual screen of the configured size, no pixels decoded (the
// image library reads only sizes), sounds recorded. Frames run as fast as the machine allows.

#include "engine/backends/backend.h"
#include "engine/backends/headless/headless_sound.h"
#include "engine/render/texture_store.h"

namespace engine {

class HeadlessBackend final : public Backend, private TextureStore {
  public:
    // `display`: the desktop's room for a window (zero: room for any).
    HeadlessBackend(Vec2 screenSize, Vec2 display, float fixedDeltaTime, const Time& time)
        : screen_(screenSize),
          window_(screenSize),
          display_(display),
          dt_(fixedDeltaTime),
          sound_(time) {}

    void PollEvents(Input&) override {}
    bool CloseRequested() const override { return false; }
    float NextDeltaTime() override { return dt_; }
    Vec2 ScreenSize() const override { return screen_; }
    TextureStore& textures() override { return *this; }
    SoundBackend& soundBackend() override { return sound_; }
    void Draw(Scene&) override {}
    bool SaveScreenshot(Scene&, const std::filesystem::path&, std::string& error) override {
        error = "no screen when headless";
        return false;
    }
    bool Vibrate() override { return false; }
    void SetFullscreen(bool on) override { fullscreen_ = on; }
    bool Fullscreen() const override { return fullscreen_; }
    // The virtual screen keeps its size: a test's layout never changes under it.
    void SetWindowSize(int width, int height) override {
        window_ = {static_cast<float>(width), static_cast<float>(height)};
    }
    Vec2 WindowSize() const override { return window_; }
    Vec2 UsableDisplaySize() const override { return display_; }

  private:
    void Release(const Image&) override {}

    Vec2 screen_;
    Vec2 window_;
    Vec2 display_;
    bool fullscreen_ = false;
    float dt_;
    HeadlessSound sound_;
};

}  // namespace engine
