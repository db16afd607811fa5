/*
 * Looks up, reads and replaces files through POSIX calls, turning a failed call into text that
 * names the path. A replacement runs in a fixed order: Locate resolves links, WriteDurably fills
 * and flushes a sibling file, Rename puts it in place, and the folder sync makes the new name
 * last. Flushing the data before the rename matters, since otherwise a power cut could leave the
 * real name on a half-written file. ReplaceFileDurably and SyncFolderOf use only the
 * SaveFileSystem interface, so they work with any implementation of it.
 */
#include "game/platform/save_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/data_sync.h"
#include "game/platform/posix_fd.h"

namespace snaptongue {
namespace {

// Reads errno, so call it straight after the call that failed, before another system call can
// change the value.
std::string Failure(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

}  // namespace

// lstat looks at the name itself; stat would follow a link and report a dangling one as absent.
// Any lstat failure counts as absent, not just a missing name.
bool PosixSaveFileSystem::Exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Follows links one at a time by hand because the caller needs the final path, not just an open
// file. Only links in the last component are expanded; the kernel resolves those in the folders
// before it.
SaveFileSystem::Location PosixSaveFileSystem::Locate(const std::string& path) {
    using Kind = Location::Kind;
    // The kind starts as Broken, so the returns that set only `problem` report Broken.
    Location at;
    at.path = path;
    // As many links as the kernel follows before it calls it a loop.
    for (int hops = 0; hops <= 40; ++hops) {
        struct stat st;
        if (::lstat(at.path.c_str(), &st) != 0) {
            // ENOTDIR: a file where a folder of the path should be; writing will say so.
            if (errno == ENOENT || errno == ENOTDIR) {
                // A dangling link ends here too, with at.path already moved on to its target, so a
                // later write creates the target and keeps the link.
                at.kind = Kind::Missing;
            } else {
                at.problem = Failure("cannot look at", at.path);
            }
            return at;
        }
        if (S_ISREG(st.st_mode)) {
            at.kind = Kind::Regular;
            return at;
        }
        if (!S_ISLNK(st.st_mode)) {
            at.kind = Kind::NotRegular;
            at.problem = at.path + " is not a regular file";
            return at;
        }
        // One byte more than the link's reported length: readlink cuts silently at the buffer's
        // end, so a completely filled buffer means the target may be incomplete. A reported size
        // of 0 gets 256 bytes instead.
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(at.path.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<std::size_t>(n) >= target.size()) {
            at.problem = Failure("cannot read the link", at.path);
            return at;
        }
        target.resize(static_cast<std::size_t>(n));
        // A relative target counts from the folder holding the link, not from the working folder:
        // /a/b.sav pointing to ../c.sav becomes /a/../c.sav.
        const std::size_t slash = at.path.rfind('/');
        at.path = target.starts_with('/') || slash == std::string::npos
                      ? target
                      : at.path.substr(0, slash + 1) + target;
    }
    at.problem = path + " is a loop of symbolic links";
    return at;
}

SaveFileSystem::ReadResult PosixSaveFileSystem::Read(const std::string& path,
                                                     std::size_t maxBytes) {
    using Status = ReadResult::Status;
    ReadResult result;
    // Non-blocking, so that opening a pipe does not wait for a writer; checked just below.
    Fd file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (file.fd < 0) {
        result.error = Failure("cannot open", path);
        return result;
    }
    // fstat asks about the descriptor already open, so the file checked is the file read, even if
    // the name is changed meanwhile.
    struct stat st;
    if (::fstat(file.fd, &st) != 0) {
        result.error = Failure("cannot stat", path);
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.status = Status::NotRegular;
        result.error = path + " is not a regular file";
        return result;
    }
    auto tooLarge = [&] {
        result.status = Status::TooLarge;
        result.error =
            path + " is larger than the " + std::to_string(maxBytes) + " bytes a save file can be";
        return result;
    };
    if (static_cast<uint64_t>(st.st_size) > maxBytes) return tooLarge();
    // Read one byte past the cap so a file that grew after fstat is still refused.
    result.bytes.resize(maxBytes + 1);
    std::size_t got = 0;
    // read may return fewer bytes than asked, so the loop goes on until end of file or a full
    // buffer. A file of exactly maxBytes leaves one byte of room and ends on n == 0; only a longer
    // one fills the buffer.
    while (got < result.bytes.size()) {
        ssize_t n = ::read(file.fd, result.bytes.data() + got, result.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.bytes.clear();
            result.error = Failure("cannot read", path);
            return result;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > maxBytes) {
        result.bytes.clear();
        return tooLarge();
    }
    result.bytes.resize(got);
    result.status = Status::Ok;
    return result;
}

bool PosixSaveFileSystem::WriteDurably(const std::string& path, const std::vector<uint8_t>& bytes,
                                       std::string& error) {
    // Never through a link: a link put at this name must not redirect the write elsewhere.
    Fd file{::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644)};
    if (file.fd < 0) {
        error = Failure("cannot create", path);
        return false;
    }
    if (!WriteAll(file.fd, {reinterpret_cast<const char*>(bytes.data()), bytes.size()})) {
        error = Failure("cannot write", path);
        return false;
    }
    if (::fsync(file.fd) != 0) {
        error = Failure("cannot flush", path);
        return false;
    }
    // The descriptor is taken out of `file` before closing, so that the result of close can be
    // checked and the same number is not closed a second time.
    int fd = file.fd;
    file.fd = -1;
    if (::close(fd) != 0) {
        error = Failure("cannot close", path);
        return false;
    }
    return true;
}

bool PosixSaveFileSystem::Rename(const std::string& from, const std::string& to,
                                 std::string& error) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        error = Failure("cannot rename", from) + " to " + to;
        return false;
    }
    return true;
}

bool PosixSaveFileSystem::SyncFolder(const std::string& folder, std::string& error) {
    Fd dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd < 0 || ::fsync(dir.fd) != 0) {
        error = Failure("cannot flush folder", folder);
        return false;
    }
    // Reached only once the folder's own fsync has succeeded.
    engine::SyncDataFolder();
    return true;
}

void PosixSaveFileSystem::Remove(const std::string& path) {
    ::unlink(path.c_str());
}

bool SyncFolderOf(SaveFileSystem& files, const std::string& path, std::string& error) {
    // A slash at index 0 leaves an empty folder name, which stands for the root; no slash at all
    // means the working folder.
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    return files.SyncFolder(folder.empty() ? "/" : folder, error);
}

bool ReplaceFileDurably(SaveFileSystem& files, const std::string& path,
                        const std::vector<uint8_t>& bytes, std::string& error) {
    // Missing passes the check below as well as Regular, so a first save takes the same route as a
    // later one.
    const SaveFileSystem::Location target = files.Locate(path);
    using Kind = SaveFileSystem::Location::Kind;
    if (target.kind == Kind::NotRegular || target.kind == Kind::Broken) {
        error = target.problem + "; it is left as it is";
        return false;
    }
    // Built from the resolved path, not from `path`: rename cannot cross file systems, and a link
    // may lead to another one.
    const std::string temp = target.path + ".new";
    files.Remove(temp);  // one left by a crash, or a link put there
    // A failed folder sync returns false although the new contents are already in place, so false
    // does not prove that the old file is still there. The temporary name is gone by then, and the
    // removal below is needed only when the write or the rename failed.
    if (files.WriteDurably(temp, bytes, error) && files.Rename(temp, target.path, error))
        return SyncFolderOf(files, target.path, error);
    files.Remove(temp);
    return false;
}

}  // namespace snaptongue
