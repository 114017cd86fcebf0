#pragma once

#include <cerrno>
#include <cstddef>

#include <unistd.h>

namespace varlo {

// Writes all n bytes at the descriptor's offset, going on after partial writes and interrupted
// calls; false with errno set when a write failed.
inline bool writeAll(int fd, const char* p, std::size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

} // namespace varlo
