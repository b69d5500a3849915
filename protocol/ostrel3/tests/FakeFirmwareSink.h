#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Ostrel3Test {

// A loudspeaker taking firmware uploads on a loopback port: each connection sends the
// image length as four bytes (least significant first), then chunks of at most 256 bytes;
// the sink reads each whole chunk and answers as its script says. Connections are served
// concurrently, each on a thread of its own.
class FakeFirmwareSink
{
public:
    // The pieces to answer chunk `chunk` of connection `session` with, each sent on its own
    // (a short pause apart). No pieces: the chunk is never answered.
    using Script = std::function<std::vector<std::string>(std::size_t session, std::size_t chunk)>;

    struct Session
    {
        std::string header;
        std::vector<std::size_t> chunks;
        std::string image;
        // Bytes arrived before the previous chunk was answered.
        bool sentAhead = false;
        // The uploader closed the connection.
        bool closed = false;
    };

    FakeFirmwareSink();
    ~FakeFirmwareSink();

    FakeFirmwareSink(const FakeFirmwareSink&) = delete;
    FakeFirmwareSink& operator=(const FakeFirmwareSink&) = delete;

    std::uint16_t Port() const { return m_port; }
    // Default: "OK" for every chunk. Set before the uploads start.
    void SetScript(Script script);
    // Called on the accepting thread for every new connection, before it is served.
    void SetOnAccept(std::function<void()> onAccept);
    // While held, a chunk is answered only when a release is available (each used once).
    void Hold();
    void Release(std::size_t count = 1);

    std::size_t Accepted() const;
    std::vector<Session> Sessions() const;

private:
    void AcceptLoop();
    void Serve(std::size_t index, int descriptor);
    // Reads exactly count bytes; false when the connection ends or the sink stops.
    bool ReadExactly(int descriptor, std::size_t count, std::string& bytes);
    bool WaitForAnswerPermit();
    void MarkClosed(std::size_t index);

    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_acceptor;

    mutable std::mutex m_mutex;
    std::condition_variable m_permit;
    Script m_script;
    std::function<void()> m_onAccept;
    bool m_held = false;
    std::size_t m_releases = 0;
    std::vector<Session> m_sessions;
    std::vector<int> m_descriptors;
    std::vector<std::thread> m_servers;
};

} // namespace Ostrel3Test
