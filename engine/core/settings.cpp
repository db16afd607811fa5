/*
 * Holds the player's settings in memory, loaded from Prefs and brought into range, and passes them
 * on to the sound, the time scale and the window. Most setters follow one path: limit the value,
 * store it, apply it. The window size also changes from outside, so FollowWindow polls it and
 * stores a new size only once it has settled. ApplyStoredWindow works on a bare config and needs
 * no Engine.
 */
#include "engine/core/settings.h"

#include <algorithm>
#include <string>

#include "engine/backends/backend.h"
#include "engine/core/engine.h"
#include "engine/core/engine_config.h"
#include "engine/core/prefs.h"
#include "engine/sound/sound.h"

namespace engine {

namespace {
constexpr int kMaxWindowSide = 16384;
}  // namespace

void Settings::ApplyStoredWindow(const Prefs& prefs, EngineConfig& config) {
    if (prefs.HasKey(kFullscreen)) config.fullscreen = prefs.GetInt(kFullscreen) != 0;
    const int w = prefs.GetInt(kWindowWidth);
    const int h = prefs.GetInt(kWindowHeight);
    // A damaged size is left out: the config's own stands.
    if (w >= kMinWindowSide && h >= kMinWindowSide && w <= kMaxWindowSide && h <= kMaxWindowSide) {
        config.width = w;
        config.height = h;
    }
}

// The backend, prefs, log and sound must all be usable by now, since the initialisers and the body
// call them. With no stored size storedWindow_ is 0 x 0.
Settings::Settings(Engine& engine)
    : engine_(engine),
      musicVolume_(Read(kMusicVolume, 100, 0, 100)),
      effectsVolume_(Read(kEffectsVolume, 100, 0, 100)),
      gameSpeed_(Read(kGameSpeed, 100, kMinGameSpeed, 100)),
      vibration_(Read(kVibration, 1, 0, 1) != 0),
      reducedMotion_(Read(kReducedMotion, 0, 0, 1) != 0),
      lastWindow_(engine.backend_->WindowSize()),
      storedWindow_(static_cast<float>(engine.prefs().GetInt(kWindowWidth)),
                    static_cast<float>(engine.prefs().GetInt(kWindowHeight))) {
    ApplySound();
    engine_.SetTimeScale(gameSpeed_ / 100.0f);
    FitWindowToDisplay();
}

// Catches a resize that FollowWindow noticed but had not yet seen settle. It writes through the
// engine's prefs, which must still be alive here.
Settings::~Settings() {
    if (windowMoved_ && lastWindow_ != storedWindow_) StoreWindow(lastWindow_);
}

// The clamped value is not written back, so the warning returns at each load until the setting is
// next stored. A stored music volume of 150, for example, reads as 100.
int Settings::Read(const std::string& key, int fallback, int min, int max) const {
    Prefs& prefs = engine_.prefs();
    if (!prefs.HasKey(key)) return fallback;
    const int value = prefs.GetInt(key);
    if (value >= min && value <= max) return value;
    const int clamped = std::clamp(value, min, max);
    engine_.log().Warning("Setting " + key + " = " + std::to_string(value) + " is out of " +
                          std::to_string(min) + ".." + std::to_string(max) + "; using " +
                          std::to_string(clamped));
    return clamped;
}

void Settings::Store(const std::string& key, int value) {
    engine_.prefs().SetInt(key, value);
}

void Settings::StoreWindow(Vec2 size) {
    // Updated together with the flag, so neither FollowWindow nor the destructor writes the same
    // size again.
    storedWindow_ = size;
    windowMoved_ = false;
    engine_.prefs().SetInts(
        {{kWindowWidth, static_cast<int>(size.x)}, {kWindowHeight, static_cast<int>(size.y)}});
}

void Settings::ApplySound() {
    engine_.sound().SetGroupVolume(SoundGroup::Music, musicVolume_ / 100.0f);
    engine_.sound().SetGroupVolume(SoundGroup::Effects, effectsVolume_ / 100.0f);
}

void Settings::SetMusicVolume(int percent) {
    musicVolume_ = std::clamp(percent, 0, 100);
    Store(kMusicVolume, musicVolume_);
    ApplySound();
}

void Settings::SetEffectsVolume(int percent) {
    effectsVolume_ = std::clamp(percent, 0, 100);
    Store(kEffectsVolume, effectsVolume_);
    ApplySound();
}

void Settings::SetGameSpeed(int percent) {
    // The upper limit of 100 percent is a time scale of 1, so this setting can slow the game but
    // not speed it up.
    gameSpeed_ = std::clamp(percent, kMinGameSpeed, 100);
    Store(kGameSpeed, gameSpeed_);
    engine_.SetTimeScale(gameSpeed_ / 100.0f);
}

bool Settings::Fullscreen() const {
    return engine_.backend_->Fullscreen();
}

void Settings::SetFullscreen(bool on) {
    engine_.backend_->SetFullscreen(on);
    Store(kFullscreen, on ? 1 : 0);
}

Vec2 Settings::WindowSize() const {
    return lastWindow_;
}

bool Settings::FitsDisplay(int width, int height) const {
    const Vec2 room = engine_.backend_->UsableDisplaySize();
    // A side reported as 0 or less counts as unknown and sets no limit.
    return (room.x <= 0 || width <= room.x) && (room.y <= 0 || height <= room.y);
}

void Settings::FitWindowToDisplay() {
    if (engine_.backend_->Fullscreen()) return;
    // Copied before SetWindowSize overwrites lastWindow_, because the warning needs the old size
    // as well as the new.
    const int w = static_cast<int>(lastWindow_.x);
    const int h = static_cast<int>(lastWindow_.y);
    if (FitsDisplay(w, h)) return;
    SetWindowSize(w, h);
    engine_.log().Warning("The window of " + std::to_string(w) + " x " + std::to_string(h) +
                          " does not fit the display; now " +
                          std::to_string(static_cast<int>(lastWindow_.x)) + " x " +
                          std::to_string(static_cast<int>(lastWindow_.y)));
}

void Settings::SetWindowSize(int width, int height) {
    const Vec2 room = engine_.backend_->UsableDisplaySize();
    if (room.x > 0) width = std::min(width, static_cast<int>(room.x));
    if (room.y > 0) height = std::min(height, static_cast<int>(room.y));
    // Clamping after the display limit lets the minimum win: on a display smaller than
    // kMinWindowSide the window keeps that minimum.
    width = std::clamp(width, kMinWindowSide, kMaxWindowSide);
    height = std::clamp(height, kMinWindowSide, kMaxWindowSide);
    engine_.backend_->SetWindowSize(width, height);
    lastWindow_ = {static_cast<float>(width), static_cast<float>(height)};
    StoreWindow(lastWindow_);
}

void Settings::SetVibration(bool on) {
    vibration_ = on;
    Store(kVibration, on ? 1 : 0);
}

void Settings::SetReducedMotion(bool on) {
    reducedMotion_ = on;
    Store(kReducedMotion, on ? 1 : 0);
}

// Compares the size with that of the previous call, so that dragging an edge does not rewrite the
// preferences at every step. With widths 800 (stored), 900, 1000, 1000 on successive calls, only
// the last call stores, and it stores 1000.
void Settings::FollowWindow() {
    // Full screen has the desktop's size, which is no window size to come back to.
    if (engine_.backend_->Fullscreen()) return;
    const Vec2 now = engine_.backend_->WindowSize();
    if (now != lastWindow_) {
        lastWindow_ = now;
        windowMoved_ = true;
        return;
    }
    if (windowMoved_ && now != storedWindow_) StoreWindow(now);
    // Also covers a window dragged back to its stored size, where nothing needs writing.
    windowMoved_ = false;
}

}  // namespace engine
