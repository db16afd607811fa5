#pragma once
// Which device the game runs on; a few rules (the back key, sign-in texts) depend on it.

namespace engine {

enum class Platform { IPhonePlayer, IPadPlayer, OSXPlayer, Android, Other };

const char* PlatformName(Platform p);

}  // namespace engine
