/*
 * Reads, writes and rotates files through POSIX calls, reporting failures as text that names the
 * path. ReplaceFile and AppendLine work through WritableFile, which owns one descriptor, while
 * RotateWhenFull only renames. ReplaceFile writes and flushes a sibling file, renames it over the
 * target and then flushes the folder, so a stop before the rename leaves the old contents in
 * place.
 */
#include "engine/core/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/data_sync.h"

namespace engine {
namespace {

// Reads errno, so call it straight after the failing call, before another one can change it.
std::string Failure(const char* what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// Why a name that exists cannot be written, or empty when it holds a regular file (or nothing).
std::string NotWritable(const std::filesystem::path& path) {
    struct stat st;
    // lstat looks at a link itself, not its target. If it fails, as for a missing name, the answer
    // is empty and the later open reports the trouble.
    if (::lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    return path.string() + (S_ISLNK(st.st_mode) ? " is a symbolic link" : " is not a regular file");
}

}  // namespace

// Divides by 1024 until the size is below it: 1536 reads "1.5 KiB" and 1048576 reads "1 MiB". The
// units stop at TiB, so anything larger is a bigger count of those.
std::string ByteSizeText(uint64_t bytes) {
    constexpr const char* kUnits[] = {"KiB", "MiB", "GiB", "TiB"};
    if (bytes < 1024) return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    double size = static_cast<double>(bytes);
    int unit = -1;
    while (size >= 1024 && unit < 3) {
        size /= 1024;
        ++unit;
    }
    char text[32];
    // Whole sizes (the caps) read without a fraction.
    std::snprintf(text, sizeof text,
                  size == static_cast<double>(static_cast<uint64_t>(size)) ? "%.0f %s" : "%.1f %s",
                  size, kUnits[unit]);
    return text;
}

// The size from fstat is only a first guess; the loop reads until end of file and checks the cap
// again. A 10-byte file gets an 11-byte buffer: one read brings 10, the next brings 0 and ends it.
FileRead ReadFileCapped(const std::filesystem::path& path, std::size_t maxBytes,
                        std::string_view what) {
    using Status = FileRead::Status;
    FileRead result;
    // Non-blocking, so that opening a pipe does not wait for a writer; checked just below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) result.status = Status::Missing;
        result.error = Failure("cannot open", path);
        return result;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        result.error = Failure("cannot look at", path);
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.status = Status::NotRegular;
        result.error = path.string() + " is not a regular file";
        return result;
    }
    auto tooLarge = [&] {
        result.bytes.clear();
        result.status = Status::TooLarge;
        result.error = path.string() + " is larger than the " + ByteSizeText(maxBytes) + " " +
                       std::string(what) + " can be";
        return result;
    };
    const uint64_t size = static_cast<uint64_t>(std::max<off_t>(st.st_size, 0));
    if (size > maxBytes) return tooLarge();
    // What the file holds, and one byte more to see a file that grew since.
    result.bytes.resize(static_cast<std::size_t>(size) + 1);
    std::size_t got = 0;
    for (;;) {
        // A full buffer must grow before reading, since a read of zero bytes returns 0 and would
        // pass for the end. Growth stops at one byte over the cap, enough to prove the file too
        // large.
        if (got == result.bytes.size()) {
            if (got > maxBytes) return tooLarge();
            result.bytes.resize(std::min(maxBytes + 1, std::max<std::size_t>(got * 2, 4096)));
        }
        const ssize_t n = ::read(fd, result.bytes.data() + got, result.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.bytes.clear();
            result.error = Failure("cannot read", path);
            return result;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > maxBytes) return tooLarge();
    result.bytes.resize(got);
    result.status = Status::Ok;
    return result;
}

std::optional<WritableFile> WritableFile::Open(const std::filesystem::path& path, Mode mode,
                                               std::string& error) {
    // Told apart first for a clear message; the open itself refuses a link put there since.
    if (std::string why = NotWritable(path); !why.empty()) {
        error = why;
        return std::nullopt;
    }
    // Read too, to look at the last byte before appending.
    const int flags = O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC |
                      (mode == Mode::Append ? O_APPEND : 0);
    const int fd = ::open(path.c_str(), flags, 0644);
    if (fd < 0) {
        error =
            errno == ELOOP ? path.string() + " is a symbolic link" : Failure("cannot create", path);
        return std::nullopt;
    }
    // Owns the descriptor from here on, so the early returns below close it.
    WritableFile file(fd, path);
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = path.string() + " is not a regular file";
        return std::nullopt;
    }
    // Only once it is known to be a regular file of its own.
    if (mode == Mode::Truncate && ::ftruncate(fd, 0) != 0) {
        error = Failure("cannot empty", path);
        return std::nullopt;
    }
    return file;
}

// Closes the file held so far, dropping any error from that, and leaves `other` at -1 so that the
// descriptor is not closed twice.
WritableFile& WritableFile::operator=(WritableFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        path_ = std::move(other.path_);
        other.fd_ = -1;
    }
    return *this;
}

// Closes what a failed or abandoned write left open, but cannot report an error; call Close to
// learn of one.
WritableFile::~WritableFile() {
    if (fd_ >= 0) ::close(fd_);
}

// write may take only part of the bytes: if 4 of 10 go in, the loop carries on with the other 6. A
// result of 0 counts as a failure, so the loop cannot spin. Bytes written before a failure stay in
// the file.
bool WritableFile::Write(std::string_view bytes, std::string& error) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = Failure("cannot write", path_);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool WritableFile::Sync(std::string& error) {
    if (::fsync(fd_) == 0) return true;
    error = Failure("cannot flush", path_);
    return false;
}

bool WritableFile::Close(std::string& error) {
    const int fd = fd_;
    // Cleared before closing and even if that fails, so the destructor never closes a number that
    // another open may have been given since.
    fd_ = -1;
    if (::close(fd) == 0) return true;
    error = Failure("cannot close", path_);
    return false;
}

uint64_t WritableFile::Size() const {
    struct stat st;
    return ::fstat(fd_, &st) == 0 && st.st_size > 0 ? static_cast<uint64_t>(st.st_size) : 0;
}

// pread needs the read access Open asks for. `last` starts as a newline and Size gives 0 on
// failure, so an empty or unreadable file answers false.
bool WritableFile::EndsMidLine() const {
    const uint64_t size = Size();
    char last = '\n';
    return size > 0 && ::pread(fd_, &last, 1, static_cast<off_t>(size - 1)) == 1 && last != '\n';
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
    if (std::string why = NotWritable(path); !why.empty()) {
        error = why + "; it is left as it is";
        return false;
    }
    // Beside the target, so both are on one file system and the rename swaps them in a single
    // step.
    std::filesystem::path temp = path;
    temp += ".new";
    ::unlink(temp.c_str());  // one left by a crash, or a link put there
    std::optional<WritableFile> file =
        WritableFile::Open(temp, WritableFile::Mode::Truncate, error);
    // Stops at the first failure, whose text is in `error`. The flush comes before the rename, or
    // a crash could leave the new name on data that never reached the disk.
    const bool written =
        file && file->Write(bytes, error) && file->Sync(error) && file->Close(error);
    if (written && std::rename(temp.c_str(), path.c_str()) == 0)
        return SyncFolder(FolderOf(path), error);
    // Built before the unlink below, which could overwrite errno.
    if (written) error = Failure("cannot rename", temp) + " to " + path.string();
    ::unlink(temp.c_str());
    return false;
}

// If the last line was cut short, a newline goes in first so the new one stands alone: "a\nb" plus
// "c" becomes "a\nb\nc\n". It all goes into one buffer, so the line is normally a single write at
// the end of the file.
bool AppendLine(const std::filesystem::path& path, std::string_view line, bool sync,
                std::string& error) {
    std::optional<WritableFile> file = WritableFile::Open(path, WritableFile::Mode::Append, error);
    if (!file) return false;
    std::string bytes = file->EndsMidLine() ? "\n" : "";
    bytes.append(line);
    bytes += '\n';
    return file->Write(bytes, error) && (!sync || file->Sync(error)) && file->Close(error);
}

uint64_t RegularFileSize(const std::filesystem::path& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    return static_cast<uint64_t>(std::max<off_t>(st.st_size, 0));
}

// A file of exactly `maxBytes` is already full. A missing one counts as 0 bytes, so under a cap
// above zero there is nothing to do.
bool RotateWhenFull(const std::filesystem::path& path, uint64_t maxBytes, std::string& error) {
    if (RegularFileSize(path) < maxBytes) return true;
    std::filesystem::path older = path;
    older += ".1";
    if (std::string why = NotWritable(older); !why.empty()) {
        error = why + "; " + path.string() + " is not rotated";
        return false;
    }
    // Replaces an earlier ".1", so only one older file is kept.
    if (std::rename(path.c_str(), older.c_str()) != 0) {
        error = Failure("cannot rename", path) + " to " + older.string();
        return false;
    }
    return SyncFolder(FolderOf(path), error);
}

// A bare name such as "log.txt" has an empty parent, which cannot be opened, so it becomes ".".
std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// A rename is an entry in the folder, so the folder itself must be flushed for it to survive a
// crash. ReplaceFile and RotateWhenFull return this result, so false from them can also mean that
// the rename was done but not flushed.
bool SyncFolder(const std::filesystem::path& folder, std::string& error) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!synced) {
        error = Failure("cannot flush folder", folder);
        return false;
    }
    SyncDataFolder();
    return true;
}

}  // namespace engine
