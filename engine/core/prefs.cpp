/*
 * Keeps every preference in a map sorted by key. The constructor loads the file once and lookups
 * then read only the map, so an edit made to the file while the program runs is not seen and the
 * next write replaces it. Changes go into the map first, and WriteFile then puts out the whole
 * map.
 */
#include "engine/core/prefs.h"

#include <charconv>
#include <sstream>
#include <system_error>

#include "engine/core/data_file.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// Splits at the last '=', so "a=b=5" gives key "a=b" and value 5. The number must fill the rest of
// the line and fit in int32_t: "5 ", "+5" and an empty value all fail.
bool ParseLine(const std::string& line, std::string& key, int32_t& value) {
    const auto eq = line.rfind('=');
    if (eq == std::string::npos || eq == 0) return false;
    key = line.substr(0, eq);
    const char* first = line.data() + eq + 1;
    const char* last = line.data() + line.size();
    auto [end, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && end == last && first != last;
}
}  // namespace

Prefs::Prefs(std::filesystem::path folder, Log& log) : path_(folder / kFileName), log_(log) {
    ReadFile();
}

int32_t Prefs::GetInt(const std::string& key, int32_t defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

bool Prefs::HasKey(const std::string& key) const {
    return values_.count(key) > 0;
}

bool Prefs::AcceptsKey(const std::string& key) const {
    // ParseLine rejects a line with no key and a line break would cut an entry in two; either
    // could make the whole file read as damaged.
    if (!key.empty() && key.find_first_of("=\r\n") == std::string::npos) return true;
    log_.Error("Prefs: refused key \"" + key + "\"");
    return false;
}

void Prefs::SetInt(const std::string& key, int32_t value) {
    SetInts({{key, value}});
}

void Prefs::SetInts(std::initializer_list<std::pair<std::string, int32_t>> values) {
    bool changed = false;
    for (const auto& [key, value] : values) {
        // A refused key is skipped alone; the others in the list are still stored.
        if (!AcceptsKey(key)) continue;
        values_[key] = value;
        changed = true;
    }
    if (changed) WriteFile();
}

void Prefs::DeleteKey(const std::string& key) {
    if (values_.erase(key)) WriteFile();
}

void Prefs::ReadFile() {
    const FileRead file = ReadFileCapped(path_, kMaxFileBytes, "a preferences file");
    if (file.status == FileRead::Status::Missing) return;  // no file yet: no preferences
    if (!file.Ok()) {
        // It may hold the player's settings: it is not written over while it cannot be read.
        keepFile_ = true;
        log_.Warning("Prefs: " + file.error +
                     "; starting with no preferences, and the file "
                     "is left as it is");
        return;
    }
    // Collected apart from values_, so a bad line halfway leaves no half-loaded settings.
    // keepFile_ stays false on that path, so the next change replaces the damaged file.
    std::map<std::string, int32_t> read;
    std::istringstream in(file.bytes);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) continue;
        std::string key;
        int32_t value = 0;
        if (!ParseLine(line, key, value)) {
            log_.Warning("Prefs file " + path_.string() + " is damaged at line " +
                         std::to_string(number) + "; starting with no preferences");
            return;
        }
        read[key] = value;
    }
    values_ = std::move(read);
}

void Prefs::WriteFile() const {
    // Changes still hold in memory for this run; they just don't reach the disk.
    if (keepFile_) return;
    std::ostringstream text;
    for (const auto& [key, value] : values_) text << key << '=' << value << '\n';
    std::string error;
    if (!ReplaceFile(path_, text.str(), error)) log_.Error("Prefs: could not write: " + error);
}

}  // namespace engine
