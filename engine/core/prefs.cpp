/*
 * Keeps integer preferences in a map that mirrors a text file of key=value lines. The constructor
 * loads the file once; after that reads are served from memory, and a change rewrites the whole
 * file before the call returns. A failed write is logged, but the new value stays in memory for
 * the rest of the run.
 */
#include "engine/core/prefs.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/data_sync.h"
#include "engine/core/log.h"

namespace engine {

namespace {
bool ParseLine(const std::string& line, std::string& key, int32_t& value) {
    // The number holds no '=', so the last one is the separator: "a=5" gives key "a" and value 5.
    // An empty key is refused.
    const auto eq = line.rfind('=');
    if (eq == std::string::npos || eq == 0) return false;
    key = line.substr(0, eq);
    const char* first = line.data() + eq + 1;
    const char* last = line.data() + line.size();
    auto [end, ec] = std::from_chars(first, last, value);
    // The number must fill the rest of the line: "a=5x", "a=" and a value too large for int32_t
    // all fail.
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
    // '=' and line breaks delimit the file format, so a key holding one could not be read back
    // unambiguously.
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
        // A refused key is skipped while the others are still stored, and the whole batch costs
        // one file write.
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
    std::ifstream in(path_, std::ios::binary);
    if (!in) return;  // no file yet: no preferences
    // Filled aside and moved into values_ only after the last line parses, so a damaged file never
    // leaves half its preferences loaded.
    std::map<std::string, int32_t> read;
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
    std::ostringstream text;
    for (const auto& [key, value] : values_) text << key << '=' << value << '\n';
    auto temp = path_;
    temp += ".tmp";
    {
        // Written to a temporary file first, so a failure here leaves the previous preferences
        // file intact. The inner scope closes the stream before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text.str();
        out.flush();
        if (!out) {
            log_.Error("Prefs: could not write " + temp.string());
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);  // a full disk would leave it empty
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path_, ec);
    if (ec) {
        log_.Error("Prefs: could not replace " + path_.string() + ": " + ec.message());
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return;
    }
    SyncDataFolder();
}

}  // namespace engine
