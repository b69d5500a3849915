/*
 * Runs two checks on arbitrary bytes; each returns an empty string on success and otherwise a text
 * saying what went wrong. checkFraming gives the same stream to a fresh framing whole, cut in two
 * and byte by byte, and demands equal events. checkRuntimeLines reads the bytes as a list of
 * operations on a runtime with a socketless transport, then closes the connections and demands
 * that no trace of them is left.
 */
#include "TextFuzzChecks.h"

#include "ostrel3/runtime/RunOstrel3.h"
#include "ostrel3/transport/IOstrelLibrary.h"
#include "ostrel3/transport/StringProtocol.h"
#include "ostrel3/transport/Timer.h"
#include "ostrel3/wire/IQueryConnection.h"
#include "ostrel3/wire/Log.h"
#include "ostrel3/wire/UuidText.h"

#include <boost/asio/io_context.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <vector>

namespace Ostrel3Fuzz {

namespace {

using Ostrel3::ByteVector;
using Ostrel3::ConnectionHandle;

// Logging would drown the fuzzer: every check runs with it off, and gives it back.
class QuietLog
{
public:
    // SetSink returns the sink it replaces, and keeping that lets the destructor restore it on
    // whichever path a check returns.
    QuietLog()
        : m_previous(Ostrel3::Log::SetSink([](Ostrel3::Log::Level, const std::string&) {}))
    {}
    ~QuietLog() { Ostrel3::Log::SetSink(m_previous); }
    // A copy would restore the sink a second time, at the end of its own lifetime.
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    Ostrel3::Log::Sink m_previous;
};

// A connection handle is an opaque token: the checks make their own from numbers.
const ConnectionHandle peer =
    reinterpret_cast<ConnectionHandle>(std::uintptr_t(0x10)); // NOLINT(performance-no-int-to-ptr)

// A framing that records what it hands on, and collects text blocks the way the library
// owner does: a "TextBlock^Begin^N" line makes the next N bytes raw text.
class RecordingFraming : public Ostrel3::StringProtocol, public Ostrel3::IQueryConnection
{
public:
    RecordingFraming()
    {
        // Small limits let short inputs reach the overflow paths: a line of 65 bytes is already
        // too long. The framing is also its own query connection, so an announced block changes
        // the mode for the very next bytes.
        Ostrel3::FramingLimits limits;
        limits.maxLineBytes = 64;
        limits.maxJSONDocumentBytes = 256;
        limits.maxTextBlockBytes = 64;
        SetFramingLimits(limits);
        SetQueryConnection(this);
    }

    void MessageReceived(ConnectionHandle connection, bool reliable, const std::string& text) override
    {
        if (m_rawRemaining > 0) {
            // Taking off at most what remains keeps the unsigned count from wrapping below zero.
            m_rawRemaining -= std::min<std::uint64_t>(m_rawRemaining, text.size());
            if (!events.empty() && events.back().front() == 'T') {
                events.back() += text; // a block's text counts whole, however it was cut
            } else {
                events.push_back("T" + text);
            }
            return;
        }
        events.push_back("L" + text);
        static const std::string begin = "TextBlock^Begin^";
        if (text.compare(0, begin.size(), begin) == 0) {
            const std::string size = text.substr(begin.size());
            // One to six digits are accepted, so the conversion below cannot overflow; anything
            // else leaves the line an ordinary one.
            if (!size.empty() && size.size() < 7 &&
                std::all_of(size.begin(), size.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                const std::uint64_t bytes = std::strtoull(size.c_str(), nullptr, 10);
                // Announcing 10 makes the next 10 bytes raw text, and 0 leaves line mode on.
                // Announcing 65 is refused, which adds an X event through FramingLimitExceeded.
                if (AcceptTextBlockSize(connection, reliable, bytes)) {
                    m_rawRemaining = bytes;
                }
            }
        }
    }
    void BinaryReceived(ConnectionHandle, const ByteVector&) override {}

    bool GetTextMode(ConnectionHandle) const override { return m_rawRemaining == 0; }
    std::uint64_t GetRawTextRemaining(ConnectionHandle) const override { return m_rawRemaining; }

    // The first letter gives the kind of event: L for a line, T for block text, X for a limit
    // exceeded. A line and a block with equal text therefore still differ.
    std::vector<std::string> events;
    bool dropped = false;

protected:
    // Replaces the logging and the disconnect request; the flag makes frame stop offering bytes,
    // as a closed connection would.
    void FramingLimitExceeded(ConnectionHandle, bool, const std::string&) override
    {
        events.emplace_back("X");
        dropped = true;
    }

private:
    std::uint64_t m_rawRemaining = 0;
};

// Offers the chunks the way a TCP connection does (the rest again at once after each consumed
// part, the unconsumed bytes with the next chunk, with the count of bytes offered before).
std::vector<std::string> frame(const std::vector<ByteVector>& chunks, std::string& violation)
{
    RecordingFraming framing;
    ByteVector pending;
    std::size_t offeredBefore = 0;
    for (const ByteVector& chunk : chunks) {
        pending.insert(pending.end(), chunk.begin(), chunk.end());
        while (!pending.empty() && !framing.dropped) {
            Ostrel3::IOstrelSignals::Packet packet;
            packet.connection = peer;
            packet.reliable = true;
            packet.offeredBefore = offeredBefore;
            // The packet gets a copy because ReceiveMessage overwrites non-ASCII bytes in place,
            // while pending has to keep the originals for the next offer.
            packet.data = pending;
            framing.ReceiveMessage(packet);
            // The count is signed and is checked at both ends before it serves as an iterator
            // offset in the erase below.
            if (packet.consumed < 0 || static_cast<std::size_t>(packet.consumed) > pending.size()) {
                violation =
                    "consumed " + std::to_string(packet.consumed) + " of " + std::to_string(pending.size());
                return framing.events;
            }
            if (packet.consumed == 0) {
                // All pending bytes have now been seen once. If 5 are pending and a chunk of 3
                // follows, the next packet holds 8 bytes with offeredBefore at 5.
                offeredBefore = pending.size();
                break;
            }
            pending.erase(pending.begin(), pending.begin() + packet.consumed);
            offeredBefore = 0;
        }
        if (framing.dropped) {
            break;
        }
    }
    return framing.events;
}

std::string describe(const std::vector<std::string>& events)
{
    std::string text;
    for (const std::string& event : events) {
        // Brackets keep the event boundaries visible in a report, so [La][Lb] cannot be mistaken
        // for [LaLb].
        text += "[" + event + "]";
    }
    return text;
}

// A transport without sockets for the runtime: connections are handles it makes up, sends go
// nowhere, and connects are refused.
class SilentTransport : public Ostrel3::IOstrelLibrary
{
public:
    // Both signals are real ones: the check raises packets and connection changes on them, and the
    // runtime receives these as if a network had caused them.
    Ostrel3::Signal<Packet>& GetMessageReceivedSignal() override { return m_packets; }
    Ostrel3::Signal<ConnectionResult>& GetConnectionSignal() override { return m_connections; }
    bool Start(const Ostrel3::NetworkInfo&, unsigned) override { return true; }
    void Stop(const StopCallback&) override {}
    void Destroy() override {}
    boost::asio::io_context& GetIOService() override { return m_ioService; }
    void SendData(ConnectionHandle, const ByteVector&) override {}
    void SendFrame(const ByteVector&, std::uint32_t) override {}
    ConnectionHandle Connect(const std::string&, std::uint16_t) override { return nullptr; }
    void Disconnect(ConnectionHandle) override {}
    void RequestDisconnect(ConnectionHandle) override {}
    Ostrel3::NetworkInfo GetLocalNetInfo() const override { return {}; }
    std::vector<Ostrel3::NetworkInfo> GetRemoteNetInfo() const override { return {}; }
    std::string OstrelVersion() const override { return "03.00.00"; }
    bool IsReliableTransport(ConnectionHandle) const override { return true; }
    std::uint16_t GetListeningPort(Ostrel3::TRANSPORT_TYPE) const override { return 0; }

private:
    boost::asio::io_context m_ioService;
    Ostrel3::Signal<Packet> m_packets;
    Ostrel3::Signal<ConnectionResult> m_connections;
};

// The identities the inputs name ("00000000-0000-4000-8000-00000000000N").
boost::uuids::uuid identity(unsigned n)
{
    boost::uuids::uuid uuid{};
    // Reducing n to 0 to 3 keeps the suffix to one digit and the text at the 36 characters of a
    // UUID.
    const std::string text = "00000000-0000-4000-8000-00000000000" + std::to_string(n % 4);
    Ostrel3::UuidFromText(text.c_str(), uuid);
    return uuid;
}

} // namespace

std::string checkFraming(const std::uint8_t* data, std::size_t size)
{
    const QuietLog quiet;
    // The first byte is the cut position, so an empty input has nothing to test.
    if (size == 0) {
        return std::string();
    }
    const ByteVector bytes(data + 1, data + size);
    // With a first byte of 3 and five bytes after it, the chunks hold 3 and 2 bytes. A larger
    // first byte is cut down to the stream's length and leaves the second chunk empty.
    const std::size_t at = std::min<std::size_t>(data[0], bytes.size());
    std::string violation;
    const std::vector<std::string> whole = frame({bytes}, violation);
    const std::vector<std::string> split =
        frame({ByteVector(bytes.begin(), bytes.begin() + at), ByteVector(bytes.begin() + at, bytes.end())},
              violation);
    std::vector<ByteVector> single;
    for (const std::uint8_t byte : bytes) {
        single.push_back({byte});
    }
    const std::vector<std::string> byByte = frame(single, violation);
    // Tested before the events are compared: a run with a bad count returns early, and its
    // shortened event list would otherwise be reported as a mere difference.
    if (!violation.empty()) {
        return violation;
    }
    if (split != whole) {
        return "split at " + std::to_string(at) + ": " + describe(split) + " instead of " + describe(whole);
    }
    if (byByte != whole) {
        return "byte by byte: " + describe(byByte) + " instead of " + describe(whole);
    }
    return std::string();
}

std::string checkRuntimeLines(const std::uint8_t* data, std::size_t size)
{
    const QuietLog quiet;
    // Declared before the runtime that receives its address, so it is destroyed after it.
    SilentTransport transport;
    Ostrel3::ProtocolTimings timings;
    timings.tick = std::chrono::milliseconds(0); // the fuzzer runs the tick itself
    timings.second = std::chrono::milliseconds(1);
    Ostrel3::RunOstrel3 runtime(nullptr, &transport, nullptr, {}, nullptr, nullptr, nullptr, nullptr,
                                nullptr);
    runtime.SetTimings(timings);
    if (!runtime.GetOstrelLibraryOwner() || !runtime.AttachCallbacks(nullptr) ||
        !runtime.StartOstrel3("127.0.0.1", 0, &transport)) {
        return "the runtime did not start";
    }
    // Nothing runs this context. The timer exists only to be passed to OnTimeout, which the input
    // calls as an operation.
    boost::asio::io_context tickService;
    Ostrel3::Timer tick(tickService);

    // A null handle marks a closed slot. Bytes the runtime has not consumed wait in pending under
    // the same index.
    std::array<ConnectionHandle, 4> handles{};
    std::array<ByteVector, 4> pending;
    // Handles are not reused: a reopened slot gets a new number, so state left under the old one
    // cannot be taken over unnoticed by the new connection.
    std::uintptr_t nextHandle = 0x1000;
    const auto raise = [&transport](ConnectionHandle connection, bool connected) {
        Ostrel3::IOstrelSignals::ConnectionResult result;
        result.connection = connection;
        result.connected = connected;
        transport.GetConnectionSignal().Raise(result);
    };
    std::size_t i = 0;
    while (i < size) {
        const std::uint8_t operation = data[i++];
        // The upper four bits choose the slot and the whole byte modulo 6 the operation. 0x1A is
        // 26, which means slot 1 and operation 2, data.
        const unsigned slot = (operation >> 4) % 4;
        switch (operation % 6) {
        case 0:
            if (!handles[slot]) {
                handles[slot] =
                    reinterpret_cast<ConnectionHandle>(nextHandle); // NOLINT(performance-no-int-to-ptr)
                nextHandle += 0x10;
                raise(handles[slot], true);
            }
            break;
        case 1:
            if (handles[slot]) {
                // The close is raised while the slot still holds its handle. The waiting bytes go
                // too, or they would be offered to the slot's next connection.
                raise(handles[slot], false);
                handles[slot] = nullptr;
                pending[slot].clear();
            }
            break;
        case 2: {
            std::size_t length = 0;
            if (i < size) {
                // The next byte gives the length, cut down to what is left after it: 200 with
                // three bytes remaining takes three.
                length = data[i];
                ++i;
                length = std::min(length, size - i);
            }
            if (handles[slot]) {
                pending[slot].insert(pending[slot].end(), data + i, data + i + length);
                while (!pending[slot].empty()) {
                    Ostrel3::IOstrelSignals::Packet packet;
                    packet.connection = handles[slot];
                    packet.reliable = true;
                    packet.data = pending[slot];
                    transport.GetMessageReceivedSignal().Raise(packet);
                    // The rest stays pending and is offered again, in front of the new bytes, when
                    // the slot next receives data.
                    if (packet.consumed < 1) {
                        break;
                    }
                    // A count that is too large is only clamped here; checkFraming is the check
                    // that reports one.
                    pending[slot].erase(pending[slot].begin(),
                                        pending[slot].begin() +
                                            std::min<std::size_t>(packet.consumed, pending[slot].size()));
                }
            }
            // The data is skipped for a closed slot too, so where the next operation starts does
            // not depend on which slots are open.
            i += length;
            break;
        }
        case 3:
            runtime.AddMeter(identity(slot), slot % 2 ? "" : "Level");
            break;
        case 4:
            runtime.OnTimeout(tick);
            break;
        default:
            runtime.SpillContextInfo();
            break;
        }
    }
    for (ConnectionHandle& connection : handles) {
        if (connection) {
            raise(connection, false);
        }
    }
    // The runtime gets one more tick after the closes before its state is inspected.
    runtime.OnTimeout(tick);
    if (!runtime.GetOstrelRemoteInfo().empty()) {
        return "contexts of closed connections remain";
    }
    // Both checks come before StopOstrel3, so whatever the stop clears cannot hide a leftover.
    const std::string dump = runtime.SpillContextInfo();
    if (dump.find("ConnectionContexts:") != std::string::npos) {
        return "users of closed connections remain: " + dump;
    }
    runtime.StopOstrel3();
    return std::string();
}

} // namespace Ostrel3Fuzz
