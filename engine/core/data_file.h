#pragma once
// Reading and writing the files the game keeps, so that whatever stands at a file's name cannot
// redirect, freeze or swamp the game: a read takes only a regular file, without waiting on a
// pipe, and no more than a cap that fits the file; a write never follows a symbolic link and
// replaces only a regular file. Every reader and writer of the data folder goes through these.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// "300 bytes", "64 KiB", "1 GiB": a size as a message gives it.
std::string ByteSizeText(uint64_t bytes);

struct FileRead {
    enum class Status { Ok, Missing, NotRegular, TooLarge, Failed };
    Status status = Status::Failed;
    std::string bytes;
    std::string error;  // why not, naming the file; empty when Ok

    bool Ok() const { return status == Status::Ok; }
};

// The whole regular file at `path` (a symbolic link is followed). A name that holds no regular
// file (a folder, a pipe, a device) is refused without blocking, and a file larger than
// `maxBytes` is refused unread, as larger than `what` ("a save file", "a replay") can be.
// Only what the file holds is allocated.
FileRead ReadFileCapped(const std::filesystem::path& path, std::size_t maxBytes,
                        std::string_view what);

// A file open for writing, closed with the object.
class WritableFile {
  public:
    enum class Mode { Truncate, Append };

    // Opens (or creates) `path` without following a symbolic link. A name holding a link or
    // anything but a regular file is refused and left as it is; a pipe never blocks the open.
    static std::optional<WritableFile> Open(const std::filesystem::path& path, Mode mode,
                                            std::string& error);

    WritableFile(WritableFile&& other) noexcept : fd_(other.fd_), path_(std::move(other.path_)) {
        other.fd_ = -1;
    }
    WritableFile& operator=(WritableFile&& other) noexcept;
    WritableFile(const WritableFile&) = delete;
    WritableFile& operator=(const WritableFile&) = delete;
    ~WritableFile();

    // All of `bytes`, through short and interrupted writes.
    bool Write(std::string_view bytes, std::string& error);
    // Flushes what was written to the device.
    bool Sync(std::string& error);
    // Closes now, so that a failing close is seen.
    bool Close(std::string& error);
    // The file's size now (0 when it cannot be told).
    uint64_t Size() const;
    // Whether the file's last byte is something other than a line break (a line cut short).
    bool EndsMidLine() const;

  private:
    WritableFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
    int fd_ = -1;
    std::filesystem::path path_;
};

// Replaces the regular file at `path` (or makes it) with `bytes`: a new file beside it,
// flushed, renamed over it, and the folder flushed, so that a crash at any point leaves either
// the old contents or all of the new. A link or anything but a regular file at `path` is
// refused and left as it is.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, std::string& error);

// Appends `line` and a line break to the regular file at `path` (made when missing, never
// through a link); a file whose last line was cut short gets a line break first, so the cut
// line stays the only damaged one. `sync`: on the device before it returns.
bool AppendLine(const std::filesystem::path& path, std::string_view line, bool sync,
                std::string& error);

// The size of the regular file at `path`; 0 when there is none.
uint64_t RegularFileSize(const std::filesystem::path& path);

// Keeps a file that only grows bounded: once `path` holds `maxBytes` or more it becomes
// `path`.1 (replacing the older one there, a regular file), and the next line starts a new
// file. False with the reason when it cannot be moved (the file then grows on).
bool RotateWhenFull(const std::filesystem::path& path, uint64_t maxBytes, std::string& error);

// The folder that holds `path`: "." for a bare name.
std::filesystem::path FolderOf(const std::filesystem::path& path);
// Makes the folder's entries (a rename in it) durable.
bool SyncFolder(const std::filesystem::path& folder, std::string& error);

}  // namespace engine
