#pragma once
// iPhone, iPad and macOS players: they get Apple's names and pictures for the game service.

#include "engine/core/platform.h"

namespace snaptongue {

constexpr bool IsApplePlatform(engine::Platform p) {
    return p == engine::Platform::IPhonePlayer || p == engine::Platform::IPadPlayer ||
           p == engine::Platform::OSXPlayer;
}

}  // namespace snaptongue
