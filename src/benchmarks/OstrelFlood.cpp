// ostrel-flood: how a text-protocol server on loopback serves a well-behaved peer while many
// others hold connections without completing a message. It opens silent peers (connect and
// say nothing) and dripping peers (half a line, then a byte now and then), spread over many
// loopback source addresses, and then, while they are connected, lets a peer from a fresh
// address connect and ask one question at a time; it prints how long each answer took and
// the server's resident memory before and after (when its process id is given). Loopback only:
// run it inside a private network namespace, beside the server.
//
//   ostrel-flood [--target ADDRESS] [--port PORT] [--pid PID] [--silent N] [--dripping N]
//                [--addresses N] [--probes N] [--reconnect]
//
// --reconnect opens a peer again whenever the server closes one, so that the pressure lasts
// throughout the probes.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options
{
    std::string target = "127.0.0.2";
    std::uint16_t port = 3804;
    long pid = 0;
    int silent = 1000;
    int dripping = 1000;
    int addresses = 250;
    int probes = 20;
    bool reconnect = false;
};

// Resident memory of a process in KiB, 0 when unknown.
long residentKiB(long pid)
{
    if (pid <= 0) {
        return 0;
    }
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string word;
    while (status >> word) {
        if (word == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
    }
    return 0;
}

// The flood's source addresses: 127.0.100.1 and on; the probe's: 127.0.250.x.
std::string floodSource(int index, int addresses)
{
    const int n = index % addresses;
    return "127.0." + std::to_string(100 + n / 250) + "." + std::to_string(1 + n % 250);
}

// A connected socket from source to target, or -1; waits at most wait for the connection.
int connectFrom(const std::string& source, const Options& options, std::chrono::milliseconds wait)
{
    const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0) {
        return -1;
    }
    sockaddr_in local{};
    local.sin_family = AF_INET;
    ::inet_pton(AF_INET, source.c_str(), &local.sin_addr);
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(options.port);
    ::inet_pton(AF_INET, options.target.c_str(), &remote.sin_addr);
    const int one = 1;
    ::setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    ::fcntl(descriptor, F_SETFL, O_NONBLOCK);
    if (::bind(descriptor, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
        ::close(descriptor);
        return -1;
    }
    if (::connect(descriptor, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0 &&
        errno != EINPROGRESS) {
        ::close(descriptor);
        return -1;
    }
    pollfd entry{descriptor, POLLOUT, 0};
    int error = 0;
    socklen_t length = sizeof error;
    if (::poll(&entry, 1, int(wait.count())) != 1 ||
        ::getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

bool sendAll(int descriptor, const std::string& bytes)
{
    return ::send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) ==
           static_cast<ssize_t>(bytes.size());
}

// Reads and drops what arrived; false when the server closed the connection.
bool drain(int descriptor)
{
    char bytes[4096];
    for (;;) {
        const ssize_t count = ::recv(descriptor, bytes, sizeof bytes, MSG_DONTWAIT);
        if (count > 0) {
            continue;
        }
        return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

struct FloodPeer
{
    int index = 0;
    bool dripping = false;
    int descriptor = -1;
};

class Flood
{
public:
    explicit Flood(const Options& options)
        : m_options(options)
    {}
    ~Flood()
    {
        m_stop = true;
        if (m_thread.joinable()) {
            m_thread.join();
        }
        for (FloodPeer& peer : m_peers) {
            if (peer.descriptor >= 0) {
                ::close(peer.descriptor);
            }
        }
    }

    void Open()
    {
        const int total = m_options.silent + m_options.dripping;
        for (int i = 0; i < total; ++i) {
            FloodPeer peer;
            peer.index = i;
            // Silent and dripping peers alternate while both last.
            peer.dripping = i % 2 == 1 ? i / 2 < m_options.dripping : i / 2 >= m_options.silent;
            OpenPeer(peer);
            m_peers.push_back(peer);
        }
        m_thread = std::thread([this] { Run(); });
    }

    // Peers connected now, and connections made in all.
    std::pair<int, long> Connected()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        int connected = 0;
        for (const FloodPeer& peer : m_peers) {
            connected += peer.descriptor >= 0 ? 1 : 0;
        }
        return {connected, m_connections};
    }

private:
    void OpenPeer(FloodPeer& peer)
    {
        peer.descriptor = connectFrom(floodSource(peer.index, m_options.addresses), m_options,
                                      std::chrono::milliseconds(2000));
        if (peer.descriptor >= 0) {
            ++m_connections;
            if (peer.dripping && !sendAll(peer.descriptor, "Foo^" + std::string(100, 'd'))) {
                ::close(peer.descriptor);
                peer.descriptor = -1;
            }
        }
    }

    // Every 200 ms: drippers add a byte, closed peers are noted (and opened again).
    void Run()
    {
        while (!m_stop) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                for (FloodPeer& peer : m_peers) {
                    if (peer.descriptor >= 0) {
                        const bool open =
                            drain(peer.descriptor) && (!peer.dripping || sendAll(peer.descriptor, "d"));
                        if (!open) {
                            ::close(peer.descriptor);
                            peer.descriptor = -1;
                        }
                    }
                    if (peer.descriptor < 0 && m_options.reconnect && !m_stop) {
                        OpenPeer(peer);
                    }
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }

    const Options m_options;
    std::mutex m_mutex;
    std::vector<FloodPeer> m_peers;
    long m_connections = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// One probe: a fresh peer connects, asks, and waits up to five seconds for a line that
// answers it ("@..."); the time from the connect to the answer, or a negative time.
double probe(int index, const Options& options)
{
    const auto start = Clock::now();
    const int descriptor =
        connectFrom("127.0.250." + std::to_string(1 + index % 250), options, std::chrono::milliseconds(5000));
    if (descriptor < 0) {
        return -1;
    }
    double answered = -1;
    if (sendAll(descriptor, "Disco^Classname\n")) {
        std::string received;
        const auto deadline = start + std::chrono::seconds(5);
        while (Clock::now() < deadline && answered < 0) {
            pollfd entry{descriptor, POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (::poll(&entry, 1, int(std::max<long>(1, left.count()))) != 1) {
                continue;
            }
            char bytes[4096];
            const ssize_t count = ::recv(descriptor, bytes, sizeof bytes, 0);
            if (count <= 0) {
                break;
            }
            received.append(bytes, std::size_t(count));
            for (std::size_t from = 0, end; (end = received.find('\n', from)) != std::string::npos;
                 from = end + 1) {
                if (received.compare(from, 1, "@") == 0) {
                    answered = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                    break;
                }
            }
        }
    }
    sendAll(descriptor, "Goodbye\n");
    ::close(descriptor);
    return answered;
}

bool parse(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        const bool hasValue = i + 1 < argc;
        if (word == "--reconnect") {
            options.reconnect = true;
        } else if (word == "--target" && hasValue) {
            options.target = argv[++i];
        } else if (word == "--port" && hasValue) {
            options.port = static_cast<std::uint16_t>(std::atoi(argv[++i]));
        } else if (word == "--pid" && hasValue) {
            options.pid = std::atol(argv[++i]);
        } else if (word == "--silent" && hasValue) {
            options.silent = std::atoi(argv[++i]);
        } else if (word == "--dripping" && hasValue) {
            options.dripping = std::atoi(argv[++i]);
        } else if (word == "--addresses" && hasValue) {
            options.addresses = std::max(1, std::atoi(argv[++i]));
        } else if (word == "--probes" && hasValue) {
            options.probes = std::atoi(argv[++i]);
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: ostrel-flood [--target ADDRESS] [--port PORT] [--pid PID] [--silent N]\n"
                     "                    [--dripping N] [--addresses N] [--probes N] [--reconnect]\n");
        return 2;
    }
    // Every flood peer is a descriptor: as many as the hard limit allows.
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
        std::printf("descriptor limit %llu\n", static_cast<unsigned long long>(files.rlim_cur));
    }

    const long residentBefore = residentKiB(options.pid);
    Flood flood(options);
    const auto floodStart = Clock::now();
    flood.Open();
    const double openedMs = std::chrono::duration<double, std::milli>(Clock::now() - floodStart).count();
    // One round of the flood's own loop notes the peers the server let go meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto [connected, made] = flood.Connected();
    std::printf(
        "%d silent and %d dripping peers from %d addresses: %ld connections made in %.0f ms, %d still "
        "connected\n",
        options.silent, options.dripping, options.addresses, made, openedMs, connected);

    std::vector<double> answers;
    int unanswered = 0;
    for (int i = 0; i < options.probes; ++i) {
        const double ms = probe(i, options);
        if (ms < 0) {
            ++unanswered;
            std::printf("probe %d: no answer\n", i + 1);
        } else {
            answers.push_back(ms);
            std::printf("probe %d: answered in %.1f ms\n", i + 1, ms);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const auto [stillConnected, madeInAll] = flood.Connected();
    const long residentAfter = residentKiB(options.pid);
    std::sort(answers.begin(), answers.end());
    std::printf("answered %zu of %d", answers.size(), options.probes);
    if (!answers.empty()) {
        std::printf(": median %.1f ms, slowest %.1f ms", answers[answers.size() / 2], answers.back());
    }
    std::printf("\nflood peers connected at the end: %d (%ld connections made in all)\n", stillConnected,
                madeInAll);
    if (options.pid > 0) {
        std::printf("server resident memory: %ld KiB before, %ld KiB after\n", residentBefore, residentAfter);
    }
    return unanswered == 0 ? 0 : 1;
}
