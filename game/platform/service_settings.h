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

    AdvertisingSettings advertising;
    bool signIn = true;
};

// The build's settings alone.
ServiceSettings BuiltInServiceSettings();
// The build's settings with the data folder's file over them. A line that cannot be used
// (an unknown key, a bad value) is logged as a warning and changes nothing; log may be null.
ServiceSettings ReadServiceSettings(const std::filesystem::path& dataFolder, engine::Log* log);

// Seven decimal digits, as the advertising service's game identifiers are.
bool IsAdvertisingGameId(std::string_view text);

}  // namespace snaptongue
