/*
 * Replaces a file so that the old contents stay in place until the new ones are complete on the
 * device. ReplaceFileDurably asks Locate where a path really leads, writes a temporary file next
 * to that place, renames it over the target and syncs the folder; a step that fails stops the ones
 * after it. It reaches the disk through the SaveFileSystem interface alone, and keeps nothing
 * between calls.
 */
#include "game/save/save_file_system.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/data_file.h"

namespace snaptongue {
namespace {

// Reads errno, so call it straight after the system call that failed, before another call can
// change the value.
std::string Failure(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

}  // namespace

bool PosixSaveFileSystem::Exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

SaveFileSystem::Location PosixSaveFileSystem::Locate(const std::string& path) {
    using Kind = Location::Kind;
    // A new Location starts as Broken, so the early returns that set a problem but no kind report
    // Broken.
    Location at;
    at.path = path;
    // As many links as the kernel follows before it calls it a loop.
    for (int hops = 0; hops <= 40; ++hops) {
        struct stat st;
        // A link to nothing ends here too, as Missing, with the path of the absent target, which
        // is where a new file would be made.
        if (::lstat(at.path.c_str(), &st) != 0) {
            // ENOTDIR: a file where a folder of the path should be; writing will say so.
            if (errno == ENOENT || errno == ENOTDIR) {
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
        // The extra byte shows whether the target was cut off: a 12-byte target gets 13 bytes, and
        // readlink returning 13 means the link has grown since lstat. Some file systems report a
        // size of 0 for a link, and those get 256 bytes.
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(at.path.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<std::size_t>(n) >= target.size()) {
            at.problem = Failure("cannot read the link", at.path);
            return at;
        }
        target.resize(static_cast<std::size_t>(n));
        const std::size_t slash = at.path.rfind('/');
        // A relative target counts from the link's folder: saves/a.sav linking to ../b.sav becomes
        // saves/../b.sav.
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
    engine::FileRead file = engine::ReadFileCapped(path, maxBytes, "a save file");
    ReadResult result;
    result.error = std::move(file.error);
    switch (file.status) {
        case engine::FileRead::Status::Ok:
            result.status = Status::Ok;
            result.bytes.assign(file.bytes.begin(), file.bytes.end());
            break;
        case engine::FileRead::Status::TooLarge:
            result.status = Status::TooLarge;
            break;
        case engine::FileRead::Status::NotRegular:
            result.status = Status::NotRegular;
            break;
        default:
            result.status = Status::Failed;
    }
    return result;
}

bool PosixSaveFileSystem::WriteDurably(const std::string& path, const std::vector<uint8_t>& bytes,
                                       std::string& error) {
    // Never through a link: a link put at this name must not redirect the write elsewhere.
    std::optional<engine::WritableFile> file =
        engine::WritableFile::Open(path, engine::WritableFile::Mode::Truncate, error);
    return file &&
           file->Write({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, error) &&
           file->Sync(error) && file->Close(error);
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
    return engine::SyncFolder(folder, error);
}

void PosixSaveFileSystem::Remove(const std::string& path) {
    ::unlink(path.c_str());
}

bool SyncFolderOf(SaveFileSystem& files, const std::string& path, std::string& error) {
    return files.SyncFolder(engine::FolderOf(path).string(), error);
}

bool ReplaceFileDurably(SaveFileSystem& files, const std::string& path,
                        const std::vector<uint8_t>& bytes, Links links, std::string& error) {
    const SaveFileSystem::Location target = files.Locate(path);
    using Kind = SaveFileSystem::Location::Kind;
    if (target.kind == Kind::NotRegular || target.kind == Kind::Broken) {
        error = target.problem + "; it is left as it is";
        return false;
    }
    // Locate changes the path just when it follows a link, so a different path means there was
    // one.
    if (links == Links::Refuse && target.path != path) {
        error = path + " is a symbolic link; it is left as it is";
        return false;
    }
    // In the same folder, so that the rename stays within one file system and can replace the
    // target in one step.
    const std::string temp = target.path + ".new";
    files.Remove(temp);  // one left by a crash, or a link put there
    // The data must be on the device before the rename, or a power cut could leave the name on an
    // incomplete file. If the folder sync fails, the result is false although the new contents
    // already stand at the path.
    if (files.WriteDurably(temp, bytes, error) && files.Rename(temp, target.path, error))
        return SyncFolderOf(files, target.path, error);
    files.Remove(temp);
    return false;
}

}  // namespace snaptongue
