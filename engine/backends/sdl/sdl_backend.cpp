#include "engine/backends/sdl/sdl_backend.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/engine_config.h"
#include "engine/core/log.h"
#include "engine/input/input.h"

namespace engine {

namespace {
constexpr Uint32 kRumbleMilliseconds = 200;
constexpr double kFirstFrameSeconds = 1.0 / 60;

// With no display and no driver chosen, SDL would pick "offscreen", whose swap neither waits
// nor flushes; say so, and SdlBackend then syncs every frame.
void ChooseVideoDriver(Log& log) {
    if (std::getenv("SDL_VIDEODRIVER") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))
        return;
    log.Warning("No display found: drawing offscreen");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
}

SDL_Renderer* CreateRenderer(SDL_Window* window, bool vsync, Log& log) {
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags)) return r;
    log.Warning(std::string("No hardware renderer (") + SDL_GetError() + "); drawing in software");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}
}  // namespace

SdlBackend::SdlBackend(const EngineConfig& config,
                       const std::vector<std::filesystem::path>& assetRoots, Log& log)
    : log_(log) {
    ChooseVideoDriver(log);
    // Touches are read as fingers; no mouse events made up from them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The draws of a frame are queued and sent together (SDL's default without a driver named,
    // asked for here so that it stays so).
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0)
        Fail("SDL_Init failed");
    offscreen_ = std::string(SDL_GetCurrentVideoDriver()) == "offscreen";
    const Uint32 windowFlags =
        SDL_WINDOW_RESIZABLE | (config.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(config.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, config.width, config.height, windowFlags);
    if (!window_) Fail("SDL_CreateWindow failed");
    renderer_ = CreateRenderer(window_, config.vsync, log);
    if (!renderer_) Fail("SDL_CreateRenderer failed");
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        log.Info(std::string("Renderer: ") + info.name + " on " + SDL_GetCurrentVideoDriver());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() != 0) log.Error(std::string("TTF_Init failed: ") + TTF_GetError());
    SDL_StopTextInput();  // SDL starts it by default; only a focused input field wants it

    textures_ = std::make_unique<SdlTextures>(renderer_, log);
    text_ = std::make_unique<SdlText>(renderer_, assetRoots, log);
    drawer_ = std::make_unique<SdlDrawer>(renderer_, *textures_, *text_);
    sound_ = std::make_unique<SdlMixerSound>(log);
    if (config.maxFramesPerSecond > 0) minFrameSeconds_ = 1.0 / config.maxFramesPerSecond;
}

SdlBackend::~SdlBackend() {
    sound_.reset();
    drawer_.reset();
    text_.reset();
    textures_.reset();
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

Vec2 SdlBackend::ScreenSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlBackend::FromWindow(float x, float y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    const Vec2 screen = ScreenSize();
    // Output pixels can outnumber window points (high-DPI screens).
    const float sx = screen.x / std::max(ww, 1);
    const float sy = screen.y / std::max(wh, 1);
    return {x * sx, screen.y - y * sy};
}

void SdlBackend::PollEvents(Input& input) {
    if (input.TextInputWanted() != textInput_) {
        textInput_ = input.TextInputWanted();
        textInput_ ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(e, input);
}

void SdlBackend::Translate(const SDL_Event& e, Input& input) {
    const Vec2 screen = ScreenSize();
    switch (e.type) {
        case SDL_QUIT:
            closeRequested_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            input.Queue(e.type == SDL_MOUSEBUTTONDOWN
                            ? InputEvent::Down(FromWindow(e.button.x, e.button.y))
                            : InputEvent::Up(FromWindow(e.button.x, e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                input.Queue(InputEvent::Move(FromWindow(e.motion.x, e.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The primary pointer is the first finger down, until it lifts.
            if (e.type == SDL_FINGERDOWN && !fingerDown_) {
                fingerDown_ = true;
                primaryFinger_ = e.tfinger.fingerId;
            } else if (!fingerDown_ || e.tfinger.fingerId != primaryFinger_) {
                break;
            }
            const Vec2 p{e.tfinger.x * screen.x, screen.y - e.tfinger.y * screen.y};
            if (e.type == SDL_FINGERDOWN) input.Queue(InputEvent::Down(p));
            if (e.type == SDL_FINGERMOTION) input.Queue(InputEvent::Move(p));
            if (e.type == SDL_FINGERUP) {
                input.Queue(InputEvent::Up(p));
                fingerDown_ = false;
            }
            break;
        }
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                if (!e.key.repeat) input.Queue(InputEvent::KeyDown(Key::Back));
            } else if (e.key.keysym.sym == SDLK_BACKSPACE) {
                input.Queue(InputEvent::KeyDown(Key::Backspace));
            } else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) {
                if (!e.key.repeat) input.Queue(InputEvent::KeyDown(Key::Enter));
            }
            break;
        case SDL_TEXTINPUT:
            input.Queue(InputEvent::Typed(e.text.text));
            break;
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which))
                controllers_.push_back(c);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            std::erase_if(controllers_, [&](SDL_GameController* c) {
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) != e.cdevice.which)
                    return false;
                SDL_GameControllerClose(c);
                return true;
            });
            break;
        default:
            break;
    }
}

float SdlBackend::NextDeltaTime() {
    const Clock::time_point now = Clock::now();
    if (!lastFrame_) {
        // The first frame waits for nothing: there is no frame before it to space it from.
        lastFrame_ = due_ = now;
        return static_cast<float>(minFrameSeconds_ > 0 ? minFrameSeconds_ : kFirstFrameSeconds);
    }
    // The cap holds even with vsync on: some drivers (offscreen, some compositors) never wait.
    // The frames are due one period apart (a late one is not made up for); the wait sleeps,
    // so a frame may start a fraction of a millisecond late, never early.
    if (minFrameSeconds_ > 0) {
        due_ = std::max(*due_ + std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double>(minFrameSeconds_)),
                        now);
        std::this_thread::sleep_until(*due_);
    }
    const Clock::time_point start = Clock::now();
    const auto seconds = std::chrono::duration<double>(start - *lastFrame_).count();
    lastFrame_ = start;
    return static_cast<float>(seconds);
}

void SdlBackend::Draw(Scene& scene) {
    drawer_->DrawScene(scene);
    if (offscreen_) {
        // Reading a pixel waits for the GPU, so queued frames cannot pile up.
        Uint32 pixel;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }
    SDL_RenderPresent(renderer_);
}

bool SdlBackend::SaveScreenshot(Scene& scene, const std::filesystem::path& file,
                                std::string& error) {
    // The back buffer is undefined after a present: draw the frame again and read that.
    drawer_->DrawScene(scene);
    const Vec2 size = ScreenSize();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(size.x), static_cast<int>(size.y), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                   surface->pitch) == 0;
    if (!ok) error = SDL_GetError();
    if (ok && IMG_SavePNG(surface, file.c_str()) != 0) {
        ok = false;
        error = IMG_GetError();
    }
    SDL_FreeSurface(surface);
    return ok;
}

bool SdlBackend::Vibrate() {
    for (SDL_GameController* c : controllers_)
        if (SDL_GameControllerRumble(c, 0xFFFF, 0xFFFF, kRumbleMilliseconds) == 0) return true;
    return false;
}

}  // namespace engine
