#pragma once
// The windowed backend: an SDL window with a hardware renderer (software as a last resort),
// SDL2_mixer sound, mouse, touch, keyboard and game-controller input, the window's focus, a
// 60 Hz frame cap.

#include <SDL.h>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "engine/backends/backend.h"
#include "engine/backends/sdl/sdl_drawer.h"
#include "engine/backends/sdl/sdl_mixer_sound.h"
#include "engine/backends/sdl/sdl_text.h"
#include "engine/backends/sdl/sdl_textures.h"

namespace engine {

struct EngineConfig;

class SdlBackend final : public Backend {
  public:
    SdlBackend(const EngineConfig& config, const std::vector<std::filesystem::path>& assetRoots,
               Log& log);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void PollEvents(Input& input) override;
    bool CloseRequested() const override { return closeRequested_; }
    float NextDeltaTime() override;
    Vec2 ScreenSize() const override;
    TextureStore& textures() override { return *textures_; }
    SoundBackend& soundBackend() override { return *sound_; }
    void Draw(Scene& scene) override;
    bool SaveScreenshot(Scene& scene, const std::filesystem::path& file,
                        std::string& error) override;
    bool Vibrate() override;
    void SetFullscreen(bool on) override;
    bool Fullscreen() const override;
    void SetWindowSize(int width, int height) override;
    Vec2 WindowSize() const override;
    Vec2 UsableDisplaySize() const override;

  private:
    void Translate(const SDL_Event& e, Input& input);
    void TranslateKey(const SDL_KeyboardEvent& e, Input& input);
    void TranslateStick(const SDL_ControllerAxisEvent& e, Input& input);
    void TranslateWindow(const SDL_WindowEvent& e, Input& input);
    Vec2 FromWindow(float x, float y) const;  // window coordinates to bottom-left pixels

    Log& log_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool offscreen_ = false;
    std::unique_ptr<SdlTextures> textures_;
    std::unique_ptr<SdlText> text_;
    std::unique_ptr<SdlDrawer> drawer_;
    std::unique_ptr<SdlMixerSound> sound_;
    std::vector<SDL_GameController*> controllers_;
    bool closeRequested_ = false;
    bool textInput_ = false;
    SDL_FingerID primaryFinger_ = 0;
    bool fingerDown_ = false;
    Vec2 stick_;
    int stickKeyX_ = 0;  // the direction key the stick holds down on each axis: -1, 0 or 1
    int stickKeyY_ = 0;
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> lastFrame_;  // when the last frame began
    std::optional<Clock::time_point> due_;        // when the cap let it begin
    double minFrameSeconds_ = 0;
};

}  // namespace engine
