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

    // Whether anything has this name (a dangling link too).
    virtual bool Exists(const std::string& path) = 0;

    // What a path names once its symbolic links are followed, and the path they lead to.
    struct Location {
        enum class Kind {
            Missing,     // nothing there (or a link to nothing): a file can be made at `path`
            Regular,     // a regular file at `path`
            NotRegular,  // a folder, device, pipe or socket: never read or replaced
            Broken,      // a link loop, or the path cannot be looked at
        } kind = Kind::Broken;
        std::string path;
        std::string problem;  // NotRegular and Broken: what is wrong, with the path
    };
    virtual Location Locate(const std::string& path) = 0;

    struct ReadResult {
        enum class Status { Ok, TooLarge, NotRegular, Failed } status = Status::Failed;
        std::vector<uint8_t> bytes;
        std::string error;
    };
    // The whole file. One larger than `maxBytes`, or not a regular file, is refused unread
    // (without waiting on a pipe).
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

// Makes durable a rename of `path`, a file: syncs the folder that holds it ("." for a bare
// name, "/" at the root).
bool SyncFolderOf(SaveFileSystem& files, const std::string& path, std::string& error);

// Whether a symbolic link at a file's name is followed (the player's own link at the save) or
// refused (every other file: a link must not lead a write out of the data folder).
enum class Links { Follow, Refuse };

// Writes a new file beside `path`, flushes it, renames it over `path` and flushes the folder,
// so that a crash at any point leaves either the old contents or all of `bytes`. A symbolic
// link, when followed, has the file it leads to replaced, and the link stays; anything but a
// regular file (a folder, a device node) is refused and left as it is.
bool ReplaceFileDurably(SaveFileSystem& files, const std::string& path,
                        const std::vector<uint8_t>& bytes, Links links, std::string& error);

// POSIX files, through the engine's data-file helpers: write, fsync, rename, fsync of the
// folder.
class PosixSaveFileSystem final : public SaveFileSystem {
  public:
    bool Exists(const std::string& path) override;
    Location Locate(const std::string& path) override;
    ReadResult Read(const std::string& path, std::size_t maxBytes) override;
    bool WriteDurably(const std::string& path, const std::vector<uint8_t>& bytes,
                      std::string& error) override;
    bool Rename(const std::string& from, const std::string& to, std::string& error) override;
    bool SyncFolder(const std::string& folder, std::string& error) override;
    void Remove(const std::string& path) override;
};

}  // namespace snaptongue
