/*
 * Writes each caught SIGTERM or SIGINT as one byte into a socket pair, whose other end wakes a
 * QSocketNotifier in the event loop. The handler is a plain function without an object, so it
 * finds the write end through the global signalSocket, which the constructor sets and the
 * destructor clears. The slot empties the socket, logs the first signal, puts the previous
 * handlers back and quits the loop.
 */
#include "QuitOnSignal.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QtDebug>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace Nestra {

namespace {

// The handler may only touch what is safe inside a signal handler: this descriptor and write.
std::atomic<int> signalSocket{-1};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the socket without a lock");

extern "C" void writeSignalByte(int number)
{
    // write may change errno, and the interrupted code may be about to read it.
    const int savedErrno = errno;
    const int socket = signalSocket.load(std::memory_order_relaxed);
    if (socket >= 0) {
        const auto byte = static_cast<unsigned char>(number);
        // A full socket means a quit is pending already; the byte is not needed.
        [[maybe_unused]] const ssize_t written = ::write(socket, &byte, 1);
    }
    errno = savedErrno;
}

const char* signalName(int number)
{
    switch (number) {
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    default:
        return "an unexpected signal";
    }
}

} // namespace

QuitOnSignal::QuitOnSignal(QObject* parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, m_sockets) != 0) {
        qWarning("Cannot watch for SIGTERM and SIGINT (%s); they end the process without a shutdown",
                 std::strerror(errno));
        m_sockets[0] = m_sockets[1] = -1;
        return;
    }
    m_notifier = new QSocketNotifier(m_sockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitOnSignal::onSignalByte);
    // Stored before the handlers go in, so the first signal already finds a socket to write to.
    signalSocket.store(m_sockets[0]);

    struct sigaction action = {};
    action.sa_handler = writeSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    m_installed = ::sigaction(SIGTERM, &action, &m_previousTerminate) == 0;
    // sigaction stands before the && so that SIGINT is set up even when SIGTERM failed;
    // m_installed ends up true only when both calls worked.
    m_installed = ::sigaction(SIGINT, &action, &m_previousInterrupt) == 0 && m_installed;
    // A signal the process was started to ignore (SIGINT of a background job) stays ignored.
    for (const auto& [number, previous] :
         {std::pair<int, const struct sigaction*>{SIGTERM, &m_previousTerminate},
          {SIGINT, &m_previousInterrupt}}) {
        if (previous->sa_handler == SIG_IGN) {
            ::sigaction(number, previous, nullptr);
        }
    }
}

QuitOnSignal::~QuitOnSignal()
{
    // The handlers go back first, then the descriptor is withdrawn, and the sockets close last, so
    // that no late signal writes to a closed or reused descriptor.
    restoreHandlers();
    signalSocket.store(-1);
    delete m_notifier;
    for (int socket : m_sockets) {
        if (socket >= 0) {
            ::close(socket);
        }
    }
}

void QuitOnSignal::restoreHandlers()
{
    if (m_installed) {
        ::sigaction(SIGTERM, &m_previousTerminate, nullptr);
        ::sigaction(SIGINT, &m_previousInterrupt, nullptr);
        m_installed = false;
    }
}

void QuitOnSignal::onSignalByte()
{
    unsigned char bytes[16];
    ssize_t count = 0;
    // The socket does not block, so an empty one returns -1 with EAGAIN and ends the loop. An
    // interrupted read is tried again; its count of -1 skips the inner loop.
    while ((count = ::read(m_sockets[1], bytes, sizeof bytes)) > 0 || (count < 0 && errno == EINTR)) {
        for (ssize_t i = 0; i < count && !m_received; ++i) {
            m_received = true;
            qWarning("Received %s; shutting down", signalName(bytes[i]));
        }
    }
    if (m_received) {
        restoreHandlers();
        QCoreApplication::quit();
    }
}

} // namespace Nestra
