#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace Ostrel3Test {

// Ports for tests to hand to what they start, each held by one program of this machine for as
// long as it runs. A port is handed out only with the lock of a file named after it in a folder
// that every program drawing ports shares, and only while no socket holds it (TCP or UDP, on any
// address). The system lets a program's locks go when it ends, however it ends, so programs
// started together never draw the same port, whatever their process numbers and however many
// ports each takes, and a program that ended leaves nothing behind that holds a port. A port
// whose lock file this program cannot open (another user's that it may not read, one it may not
// make in a folder it may not write) is another's: it is skipped.
class PortReservations
{
public:
    // Ports from first to last, their locks in folder (made when missing).
    PortReservations(std::string folder, std::uint16_t first, std::uint16_t last);
    ~PortReservations();
    PortReservations(const PortReservations&) = delete;
    PortReservations& operator=(const PortReservations&) = delete;

    // A port no other holder of the folder's locks has and no socket holds; throws when there is
    // none left in the range (naming the last lock file that could not be opened, if one could
    // not), or the folder cannot be made.
    std::uint16_t Take();

    // The folder every test program of this machine shares: "ombrel-test-ports" in the folder
    // TMPDIR names (an absolute path), else in /tmp.
    static std::string SharedFolder();

private:
    // Whether this object now holds the port's lock.
    bool Lock(std::uint16_t port);

    std::mutex m_mutex;
    const std::string m_folder;
    const std::uint16_t m_first;
    const std::uint16_t m_last;
    std::uint32_t m_next;
    std::vector<int> m_locks; // one open lock file per port handed out
    std::string m_unopened;   // the last lock file that could not be opened, and why
};

} // namespace Ostrel3Test
