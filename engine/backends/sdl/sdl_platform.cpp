// What SDL knows about the device and its per-user folders.
#include <SDL.h>

#include <string>

#include "engine/backends/backend.h"
#include "engine/core/log.h"

namespace engine {

Platform DetectPlatform() {
    // Matched against SDL's own platform names; Windows and Linux fall through to Other.
    const std::string name = SDL_GetPlatform();
    if (name == "iOS") return SDL_IsTablet() ? Platform::IPadPlayer : Platform::IPhonePlayer;
    if (name == "Mac OS X") return Platform::OSXPlayer;
    if (name == "Android") return Platform::Android;
    return Platform::Other;
}

std::filesystem::path PreferencePath(Log& log) {
    char* path = SDL_GetPrefPath("Snaptongue", "Snaptongue");
    if (!path) {
        log.Error(std::string("No data folder: ") + SDL_GetError());
        return {};
    }
    // Copied before the free, because SDL allocated the string and the caller has to release it.
    // On failure the result is an empty path.
    std::filesystem::path result(path);
    SDL_free(path);
    return result;
}

}  // namespace engine
