#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace Ostrel3Test {

// A scripted peer on the loopback network: one TCP connection (made to a port, or accepted
// on a port of its own) or one UDP socket, with bounded waits for what it expects.
class LoopbackPeer
{
public:
    static constexpr std::chrono::milliseconds DefaultWait{5000};

    // A TCP connection to 127.0.0.1:port.
    static LoopbackPeer Connect(std::uint16_t port);
    // A TCP connection to address:port (another loopback address).
    static LoopbackPeer Connect(const std::string& address, std::uint16_t port);
    // The same from a chosen loopback address of this side.
    static LoopbackPeer ConnectFrom(const std::string& source, const std::string& address,
                                    std::uint16_t port);
    // A TCP listener on 127.0.0.1 on a port the system chooses; see Port and Accept.
    static LoopbackPeer Listen();
    // A UDP socket on address:port (port 0: the system chooses).
    static LoopbackPeer Datagram(const std::string& address, std::uint16_t port);
    // A port that no socket holds at the moment of the call, TCP or UDP, on any address, for
    // what the test starts to bind. It is taken below the range from which the system hands out
    // ports of its own choosing (to every connection made and every socket bound to port 0), so
    // that between this call and the caller's bind no other program's connection or datagram
    // socket can take it, and it stays this program's until it ends (PortReservations), so that
    // programs started together never take the same one.
    static std::uint16_t UnusedPort();

    LoopbackPeer(LoopbackPeer&& other) noexcept;
    LoopbackPeer& operator=(LoopbackPeer&& other) noexcept;
    ~LoopbackPeer();

    std::uint16_t Port() const;
    // Waits for the one connection of a listener.
    bool Accept(std::chrono::milliseconds wait = DefaultWait);

    // Sends everything; false when the connection refuses.
    bool Send(const std::string& bytes);
    bool SendTo(const std::string& bytes, const std::string& address, std::uint16_t port);

    // Reads until the received bytes hold at least count line feeds (or the wait ends);
    // returns and forgets everything received so far.
    std::string ReadLines(std::size_t count, std::chrono::milliseconds wait = DefaultWait);
    // Reads until at least count bytes arrived (or the wait ends); returns and forgets them.
    std::string ReadBytes(std::size_t count, std::chrono::milliseconds wait = DefaultWait);
    // What arrived without waiting.
    std::string ReadAvailable();
    // One datagram, or an empty text when none arrives in time; sender is filled in.
    std::string ReceiveDatagram(std::string* sender = nullptr, std::chrono::milliseconds wait = DefaultWait);
    // Waits for the other side to close (end of stream or reset); keeps what arrives meanwhile.
    bool WaitClosed(std::chrono::milliseconds wait = DefaultWait);
    void Close();

private:
    explicit LoopbackPeer(int descriptor, bool listener = false);
    // Reads what can be read within the wait; false at end of stream.
    bool ReadSome(std::chrono::milliseconds wait);

    int m_descriptor = -1;
    bool m_listener = false;
    std::string m_received;
};

} // namespace Ostrel3Test
