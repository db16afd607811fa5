#pragma once
// What the save and score files share at the descriptor level.

#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace snaptongue {

// Closes the descriptor on every path out of a function.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// All of `bytes`, through interrupted and short writes; false (errno set) when the write fails.
inline bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace snaptongue
