#include <SDL.h>

#include "engine/backends/error_box.h"

namespace engine {

bool ShowErrorBox(const std::string& title, const std::string& message) {
    // Allowed before SDL_Init and after SDL_Quit: the engine may be gone already.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(),
                                    nullptr) == 0;
}

}  // namespace engine
