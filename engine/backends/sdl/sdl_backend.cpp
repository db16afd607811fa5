#include "engine/backends/sdl/sdl_backend.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/backends/sdl/sdl_add_ons.h"
#include "engine/core/asset_paths.h"
#include "engine/core/engine_config.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#ifdef __EMSCRIPTEN__
#include "engine/backends/web/web_page.h"
#endif

namespace engine {

namespace {
constexpr Uint32 kRumbleMilliseconds = 200;
constexpr double kFirstFrameSeconds = 1.0 / 60;
// The left stick: no reading inside the dead zone; as a direction key it goes down past the
// press threshold and up again below the release one (no flicker at the edge).
constexpr float kStickDeadZone = 0.25f;
constexpr float kStickPress = 0.6f;
constexpr float kStickRelease = 0.4f;

std::optional<Key> KeyOf(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_F11:
            return Key::ToggleFullscreen;
        case SDLK_p:
            return Key::Pause;
        case SDLK_SPACE:
            return Key::Action;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        default:
            return std::nullopt;
    }
}

std::optional<Key> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return Key::Action;
        case SDL_CONTROLLER_BUTTON_B:
            return Key::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return Key::Pause;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::Down;
        default:
            return std::nullopt;
    }
}

// Keys that repeat while held move a menu's focus or delete; the others act once per press.
bool Repeats(Key key) {
    return key == Key::Backspace || key == Key::Left || key == Key::Right || key == Key::Up ||
           key == Key::Down;
}

// The window's icon, from the asset folders; none (and logged) when it is missing.
void SetWindowIcon(SDL_Window* window, const std::vector<std::filesystem::path>& roots, Log& log) {
    const auto file = FindAsset(roots, "images", "app_icon", {".png", ".svg"});
    const ImageCalls* image = OpenSdlImage(log);
    SDL_Surface* icon = file && image ? image->IMG_Load(file->c_str()) : nullptr;
    if (!icon) {
        log.Info("No window icon (images/app_icon)");
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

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
    // High-density displays get their full pixel count: the UI and text are laid out from the
    // renderer's output size, so they come out crisp, and input is scaled back (FromWindow).
    // A page keeps to the browser's CSS pixels: a phone's two or three times as many in each
    // direction would cost it its frame rate.
#ifdef __EMSCRIPTEN__
    constexpr Uint32 kHighDensity = 0;
#else
    constexpr Uint32 kHighDensity = SDL_WINDOW_ALLOW_HIGHDPI;
#endif
    const Uint32 windowFlags = SDL_WINDOW_RESIZABLE | kHighDensity |
                               (config.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(config.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, config.width, config.height, windowFlags);
    if (!window_) Fail("SDL_CreateWindow failed");
    SetWindowIcon(window_, assetRoots, log);
    renderer_ = CreateRenderer(window_, config.vsync, log);
    if (!renderer_) Fail("SDL_CreateRenderer failed");
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        log.Info(std::string("Renderer: ") + info.name + " on " + SDL_GetCurrentVideoDriver());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (const ImageCalls* image = OpenSdlImage(log)) image->IMG_Init(IMG_INIT_PNG);
    if (const TextCalls* ttf = OpenSdlTtf(log); ttf && ttf->TTF_Init() != 0)
        log.Error(std::string("TTF_Init failed: ") + SDL_GetError());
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
    if (const TextCalls* ttf = OpenSdlTtf(log_)) ttf->TTF_Quit();
    if (const ImageCalls* image = OpenSdlImage(log_)) image->IMG_Quit();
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
        case SDL_KEYUP:
            TranslateKey(e.key, input);
            break;
        case SDL_TEXTINPUT:
            input.Queue(InputEvent::Typed(e.text.text));
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto key = ButtonOf(e.cbutton.button))
                input.Queue(e.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::KeyDown(*key)
                                                               : InputEvent::KeyUp(*key));
            break;
        case SDL_CONTROLLERAXISMOTION:
            TranslateStick(e.caxis, input);
            break;
        case SDL_WINDOWEVENT:
            TranslateWindow(e.window, input);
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

void SdlBackend::TranslateKey(const SDL_KeyboardEvent& e, Input& input) {
    std::optional<Key> key = KeyOf(e.keysym.sym);
    if (!key) return;
    if (*key == Key::Enter && (e.keysym.mod & KMOD_ALT)) key = Key::ToggleFullscreen;
    // Typing into a field, a space or a "p" is text.
    if (textInput_ && (*key == Key::Action || *key == Key::Pause)) return;
    if (e.type == SDL_KEYUP) {
        input.Queue(InputEvent::KeyUp(*key));
    } else if (!e.repeat || Repeats(*key)) {
        input.Queue(InputEvent::KeyDown(*key));
    }
}

void SdlBackend::TranslateStick(const SDL_ControllerAxisEvent& e, Input& input) {
    const bool x = e.axis == SDL_CONTROLLER_AXIS_LEFTX;
    if (!x && e.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    // SDL's y grows downwards.
    const float value = std::clamp(e.value / 32767.0f, -1.0f, 1.0f) * (x ? 1 : -1);
    (x ? stick_.x : stick_.y) = value;
    const bool inDeadZone = std::hypot(stick_.x, stick_.y) < kStickDeadZone;
    input.Queue(InputEvent::Stick(inDeadZone ? Vec2{} : stick_));
    // Pushed far enough, the stick is also a direction key (menus step with it).
    int& held = x ? stickKeyX_ : stickKeyY_;
    const int now = value > kStickPress               ? 1
                    : value < -kStickPress            ? -1
                    : std::abs(value) < kStickRelease ? 0
                                                      : held;
    if (now == held) return;
    const Key minus = x ? Key::Left : Key::Down;
    const Key plus = x ? Key::Right : Key::Up;
    if (held != 0) input.Queue(InputEvent::KeyUp(held > 0 ? plus : minus));
    if (now != 0) input.Queue(InputEvent::KeyDown(now > 0 ? plus : minus));
    held = now;
}

void SdlBackend::TranslateWindow(const SDL_WindowEvent& e, Input& input) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            input.Queue(InputEvent::Focus(true));
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            input.Queue(InputEvent::Focus(false));
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            input.Queue(InputEvent::Minimised(true));
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            input.Queue(InputEvent::Minimised(false));
            break;
        default:
            break;
    }
}

void SdlBackend::SetFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        log_.Warning(std::string("Cannot change full screen: ") + SDL_GetError());
}

bool SdlBackend::Fullscreen() const {
    return SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlBackend::SetWindowSize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

Vec2 SdlBackend::WindowSize() const {
    // In points; while full screen, the desktop's size.
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlBackend::UsableDisplaySize() const {
    SDL_Rect area;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &area) != 0) return {};
    return {static_cast<float>(area.w), static_cast<float>(area.h)};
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
    const ImageCalls* image = OpenSdlImage(log_);
    if (ok && !image) {
        ok = false;
        error = "SDL2_image is missing";
    }
    if (ok && image->IMG_SavePNG(surface, file.c_str()) != 0) {
        ok = false;
        error = SDL_GetError();
    }
    SDL_FreeSurface(surface);
    return ok;
}

bool SdlBackend::Vibrate() {
    for (SDL_GameController* c : controllers_)
        if (SDL_GameControllerRumble(c, 0xFFFF, 0xFFFF, kRumbleMilliseconds) == 0) return true;
#ifdef __EMSCRIPTEN__
    // In a page the phone itself buzzes, where the browser can.
    return web::VibrateDevice(kRumbleMilliseconds);
#else
    return false;
#endif
}

}  // namespace engine
