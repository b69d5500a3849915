#pragma once

#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace OmbrelTest {

// Leaves a socket file at the path (nothing listens on it any more); false when none was made.
inline bool makeSocketFile(const std::string& path)
{
    sockaddr_un address = {};
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, path.size());
    const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool bound =
        listening >= 0 && ::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (listening >= 0) {
        ::close(listening);
    }
    return bound;
}

} // namespace OmbrelTest
