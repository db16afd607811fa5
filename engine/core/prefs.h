#pragma once
// Stored integer preferences: a small "key=value" text file in the data folder. Every change
// rewrites the file at once, atomically (temporary file, then rename). A damaged file logs a
// warning and reads as empty; one that cannot be read at all (no permission, too large, not a
// regular file) logs a warning too, reads as empty and is never written over.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

namespace engine {

class Log;

class Prefs {
  public:
    static constexpr const char* kFileName = "prefs.txt";
    // Far more than every setting the game has.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    Prefs(std::filesystem::path folder, Log& log);

    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
    // Keys are written one per line: a key holding '=' or a line break is refused (logged).
    void SetInt(const std::string& key, int32_t value);
    // Several at once, in one rewrite of the file (refused keys as above).
    void SetInts(std::initializer_list<std::pair<std::string, int32_t>> values);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);

    const std::filesystem::path& FilePath() const { return path_; }

  private:
    // False (logged) for a key that cannot be written.
    bool AcceptsKey(const std::string& key) const;
    void ReadFile();
    void WriteFile() const;

    std::filesystem::path path_;
    Log& log_;
    std::map<std::string, int32_t> values_;
    bool keepFile_ = false;  // the file could not be read: it is left as it is
};

}  // namespace engine
