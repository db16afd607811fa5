#include "engine/core/data_sync.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

void SyncDataFolder() {
#ifdef __EMSCRIPTEN__
    // browser/storage.js: one IndexedDB transaction at a time, the last change always included.
    EM_ASM({
        if (Module.syncDataFolder) Module.syncDataFolder();
    });
#endif
}

}  // namespace engine
