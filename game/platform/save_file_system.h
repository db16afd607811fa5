#pragma once
// The few file operations the save service needs, behind an interface so that tests can make
// any of them fail, or stop half-way as a crash or power cut would.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace snaptongue {

class SaveFileSystem {
  public:
    virtual ~SaveFileSystem() = default;

    virtual bool Exists(const std::string& path) = 0;
    struct ReadResult {
        enum class Status { Ok, TooLarge, Failed } status = Status::Failed;
        std::vector<uint8_t> bytes;
        std::string error;
    };
    // The whole file. One larger than `maxBytes` (or not a regular file) is refused unread.
    virtual ReadResult Read(const std::string& path, std::size_t maxBytes) = 0;
    // Creates or truncates the file, writes all bytes and flushes them to the device.
    virtual bool WriteDurably(const std::string& path, const std::vector<uint8_t>& bytes,
                              std::string& error) = 0;
    // Atomically replaces `to` with `from`.
    virtual bool Rename(const std::string& from, const std::string& to, std::string& error) = 0;
    // Makes the folder's entries (a rename) durable.
    virtual bool SyncFolder(const std::string& folder, std::string& error) = 0;
    virtual void Remove(const std::string& path) = 0;
};

// Writes a new file beside `path`, flushes it, renames it over `path` and flushes the folder,
// so that a crash at any point leaves either the old contents or all of `bytes`.
bool ReplaceFileDurably(SaveFileSystem& files, const std::string& path,
                        const std::vector<uint8_t>& bytes, std::string& error);

// POSIX files: write, fsync, rename, fsync of the folder.
class PosixSaveFileSystem final : public SaveFileSystem {
  public:
    bool Exists(const std::string& path) override;
    ReadResult Read(const std::string& path, std::size_t maxBytes) override;
    bool WriteDurably(const std::string& path, const std::vector<uint8_t>& bytes,
                      std::string& error) override;
    bool Rename(const std::string& from, const std::string& to, std::string& error) override;
    bool SyncFolder(const std::string& folder, std::string& error) override;
    void Remove(const std::string& path) override;
};

}  // namespace snaptongue
