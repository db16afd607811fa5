/*
 * Builds the one backend that the configuration asks for and hands its ownership to the caller.
 */
#include "engine/backends/backend.h"
#include "engine/backends/headless/headless_backend.h"
#include "engine/backends/sdl/sdl_backend.h"
#include "engine/core/engine_config.h"

namespace engine {

std::unique_ptr<Backend> MakeBackend(const EngineConfig& config,
                                     const std::vector<std::filesystem::path>& assetRoots,
                                     const Time& time, Log& log) {
    if (config.backend == BackendKind::Headless) {
        // The sound recorder keeps a reference to `time`, so `time` must outlive the backend.
        auto headless = std::make_unique<HeadlessBackend>(
            Vec2{static_cast<float>(config.width), static_cast<float>(config.height)},
            Vec2{static_cast<float>(config.displayWidth), static_cast<float>(config.displayHeight)},
            config.fixedDeltaTime, time);
        // The constructor takes no full-screen flag; without this, Fullscreen() would start false.
        headless->SetFullscreen(config.fullscreen);
        return headless;
    }
    // Throws std::runtime_error when SDL, the window or the renderer cannot start; never returns
    // null.
    return std::make_unique<SdlBackend>(config, assetRoots, log);
}

}  // namespace engine
