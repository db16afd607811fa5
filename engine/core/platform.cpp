/*
 * Maps each Platform to its enumerator's spelling; a value outside the enum also gives "Other", so
 * the result is never null.
 */
#include "engine/core/platform.h"

namespace engine {

const char* PlatformName(Platform p) {
    switch (p) {
        case Platform::IPhonePlayer:
            return "IPhonePlayer";
        case Platform::IPadPlayer:
            return "IPadPlayer";
        case Platform::OSXPlayer:
            return "OSXPlayer";
        case Platform::Android:
            return "Android";
        case Platform::Other:
            return "Other";
    }
    return "Other";
}

}  // namespace engine
