#pragma once
// The settings of the outside services: the advertising account (its game identifier, test
// videos) and how the local stand-ins behave, so a tester can see every outcome. The build
// gives the defaults; "services.cfg" in the data folder overrides them, one "key=value" a
// line, '#' starting a comment:
//
//   ads.gameId=4718205   the 7-digit identifier with the advertising service
//   ads.testMode=1       test videos: a short clip whose Skip comes early
//   ads.noFill=1         the service offers a video but none arrives: every view fails
//   games.signIn=0       the local player refuses to sign in to the game service
//   boards.url=https://boards.example.org   post every game with its replay to these online
//                        boards (snaptongue-boards); without it the local service keeps them

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class Log;
}

namespace snaptongue {

struct AdvertisingSettings {
    std::string gameId;
    bool testMode = false;
    bool noFill = false;
};

struct ServiceSettings {
    static constexpr const char* kFileName = "services.cfg";
    // A few lines of settings; a larger file is none of the game's.
    static constexpr std::size_t kMaxFileBytes = 16 * 1024;

    AdvertisingSettings advertising;
    bool signIn = true;
    std::string boardsUrl;  // "http://host:port" or "https://host"; empty: the local service
};

// The build's settings alone.
ServiceSettings BuiltInServiceSettings();
// The build's settings with the data folder's file over them. A line that cannot be used
// (an unknown key, a bad value) is logged as a warning and changes nothing; a file that cannot
// be read (no permission, too large, not a regular file) is logged and the build's settings
// stand. log may be null.
ServiceSettings ReadServiceSettings(const std::filesystem::path& dataFolder, engine::Log* log);
// The same, read once per process (per data folder) and kept: every scene asks for them.
const ServiceSettings& ProcessServiceSettings(const std::filesystem::path& dataFolder,
                                              engine::Log* log);
// Forgets the kept settings, as a new process starts without them.
void ForgetServiceSettings();

// "http://" or "https://", a host name or address ([...] for IPv6) and an optional port;
// nothing else (no path, no user).
bool IsBoardsUrl(std::string_view text);

// Seven decimal digits, as the advertising service's game identifiers are.
bool IsAdvertisingGameId(std::string_view text);

}  // namespace snaptongue
