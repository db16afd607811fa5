/*
 * Builds the service settings in layers: the build's values first, then each usable line of the
 * data folder's file in order, so a later line for the same key wins. ReadServiceSettings cuts the
 * lines into pairs and hands them to Apply, which validates before it stores and reports trouble
 * as text. ProcessServiceSettings keeps one result in a static that ForgetServiceSettings empties.
 * That copy has no lock, so calls that touch it must not overlap.
 */
#include "game/services/service_settings.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "engine/core/data_file.h"
#include "engine/core/log.h"

namespace snaptongue {
namespace {

// Returns a view into the caller's text, valid only while that text lives. Dropping '\r' lets a
// file with Windows line ends read the same.
std::string_view Trimmed(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// A value from the file as a message quotes it: a long one is cut, so a stray line cannot
// swamp the log.
std::string Quoted(std::string_view text) {
    // A key of 100 characters is shown as its first 40 and then "... (100 characters)".
    constexpr std::size_t kShown = 40;
    if (text.size() <= kShown) return std::string(text);
    return std::string(text.substr(0, kShown)) + "... (" + std::to_string(text.size()) +
           " characters)";
}

// Empty means neither on nor off, so a misspelt value is not taken for false. Other spellings,
// such as "yes" or "TRUE", are refused.
std::optional<bool> Flag(std::string_view value) {
    if (value == "1" || value == "true") return true;
    if (value == "0" || value == "false") return false;
    return std::nullopt;
}

// Applies one "key=value"; the reason it cannot, or empty.
std::string Apply(ServiceSettings& settings, std::string_view key, std::string_view value) {
    // Each value is checked before it is stored, so a refused one leaves the earlier setting
    // standing.
    if (key == "ads.gameId") {
        if (!IsAdvertisingGameId(value)) return "ads.gameId must be 7 decimal digits";
        settings.advertising.gameId = std::string(value);
        return {};
    }
    if (key == "boards.url") {
        if (!IsBoardsUrl(value))
            return "boards.url must be http://HOST[:PORT] or https://HOST[:PORT]";
        settings.boardsUrl = std::string(value);
        return {};
    }
    // The on/off settings share one path: the key picks the field to write, and null marks an
    // unknown key.
    bool* flag = key == "ads.testMode"   ? &settings.advertising.testMode
                 : key == "ads.noFill"   ? &settings.advertising.noFill
                 : key == "games.signIn" ? &settings.signIn
                                         : nullptr;
    if (!flag) return "unknown setting " + Quoted(key);
    const std::optional<bool> on = Flag(value);
    if (!on) return std::string(key) + " must be 0 or 1";
    *flag = *on;
    return {};
}

}  // namespace

bool IsBoardsUrl(std::string_view text) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (text.substr(0, scheme.size()) != scheme) continue;
        std::string_view rest = text.substr(scheme.size());
        if (!rest.empty() && rest.front() == '[') {
            const size_t close = rest.find(']');
            // A close at 1 is "[]", an address with nothing in it.
            if (close == std::string_view::npos || close == 1) return false;
            if (rest.substr(1, close - 1).find_first_not_of("0123456789abcdefABCDEF:") !=
                std::string_view::npos)
                return false;
            rest = rest.substr(close + 1);
        } else {
            // With no colon find gives npos, which min turns into the full length: the whole rest
            // is the host.
            const size_t end = std::min(rest.find(':'), rest.size());
            const std::string_view host = rest.substr(0, end);
            if (host.empty() || host.find_first_not_of("abcdefghijklmnopqrstuvwxyz"
                                                       "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-") !=
                                    std::string_view::npos)
                return false;
            rest = rest.substr(end);
        }
        // Must come before the port is cut off, since substr(1) on an empty view throws.
        if (rest.empty()) return true;
        const std::string_view port = rest.substr(1);
        return rest.front() == ':' && !port.empty() && port.size() <= 5 &&
               std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
    }
    return false;
}

bool IsAdvertisingGameId(std::string_view text) {
    return text.size() == 7 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Only these two come from the build; the other fields keep the defaults of their structs.
ServiceSettings BuiltInServiceSettings() {
    ServiceSettings settings;
    settings.advertising.gameId = SNAPTONGUE_AD_GAME_ID;
    settings.advertising.testMode = SNAPTONGUE_AD_TEST_MODE;
    return settings;
}

ServiceSettings ReadServiceSettings(const std::filesystem::path& dataFolder, engine::Log* log) {
    ServiceSettings settings = BuiltInServiceSettings();
    const std::filesystem::path file = dataFolder / ServiceSettings::kFileName;
    const engine::FileRead read =
        engine::ReadFileCapped(file, ServiceSettings::kMaxFileBytes, "a settings file");
    // The file is optional, so its absence is not logged.
    if (read.status == engine::FileRead::Status::Missing) return settings;
    if (!read.Ok()) {
        if (log) log->Warning(read.error + "; the build's service settings are used");
        return settings;
    }
    std::istringstream in(read.bytes);
    std::string line;
    // Blank and comment lines are counted too, so the number in a warning matches an editor's.
    for (int number = 1; std::getline(in, line); ++number) {
        // "ads.noFill = 1 # none" becomes "ads.noFill = 1", then key "ads.noFill" and value "1". A
        // '#' inside a value also starts a comment.
        std::string_view text = Trimmed(std::string_view(line).substr(0, line.find('#')));
        if (text.empty()) continue;
        // The first '=' splits the line; later ones belong to the value.
        const size_t equals = text.find('=');
        const std::string problem = equals == std::string_view::npos
                                        ? "not a key=value line"
                                        : Apply(settings, Trimmed(text.substr(0, equals)),
                                                Trimmed(text.substr(equals + 1)));
        if (!problem.empty() && log) {
            log->Warning(std::string(ServiceSettings::kFileName) + " line " +
                         std::to_string(number) + ": " + problem + "; the line is ignored");
        }
    }
    return settings;
}

namespace {
struct ReadOnce {
    std::filesystem::path folder;
    std::optional<ServiceSettings> settings;
};
// A static inside the function is built at first use, so it does not depend on the start-up order
// of other statics.
ReadOnce& ProcessCopy() {
    static ReadOnce copy;
    return copy;
}
}  // namespace

// The reference points into the kept copy, so asking for another folder changes what earlier
// callers see. Edits to the file go unnoticed until the copy is forgotten or the folder changes.
const ServiceSettings& ProcessServiceSettings(const std::filesystem::path& dataFolder,
                                              engine::Log* log) {
    ReadOnce& copy = ProcessCopy();
    if (!copy.settings || copy.folder != dataFolder) {
        copy.settings = ReadServiceSettings(dataFolder, log);
        copy.folder = dataFolder;
    }
    return *copy.settings;
}

// References handed out earlier must not be used after this.
void ForgetServiceSettings() {
    ProcessCopy() = ReadOnce{};
}

}  // namespace snaptongue
