#include "game/platform/save_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace snaptongue {
namespace {

std::string Failure(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// Closes the descriptor on every path out of a function.
struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

bool PosixSaveFileSystem::Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

SaveFileSystem::ReadResult PosixSaveFileSystem::Read(const std::string& path,
                                                     std::size_t maxBytes) {
    using Status = ReadResult::Status;
    ReadResult result;
    Fd file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) {
        result.error = Failure("cannot open", path);
        return result;
    }
    struct stat st;
    if (::fstat(file.fd, &st) != 0) {
        result.error = Failure("cannot stat", path);
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.status = Status::TooLarge;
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
    Fd file{::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
    if (file.fd < 0) {
        error = Failure("cannot create", path);
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(file.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = Failure("cannot write", path);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(file.fd) != 0) {
        error = Failure("cannot flush", path);
        return false;
    }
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
    return true;
}

void PosixSaveFileSystem::Remove(const std::string& path) { ::unlink(path.c_str()); }

bool ReplaceFileDurably(SaveFileSystem& files, const std::string& path,
                        const std::vector<uint8_t>& bytes, std::string& error) {
    const std::string temp = path + ".new";
    if (files.WriteDurably(temp, bytes, error) && files.Rename(temp, path, error)) {
        const std::size_t slash = path.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
        return files.SyncFolder(folder.empty() ? "/" : folder, error);
    }
    files.Remove(temp);
    return false;
}

}  // namespace snaptongue
