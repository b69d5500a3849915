/*
 * Cuts the bytes a transport delivers into text messages and passes them to MessageReceived.
 * ReceiveMessage chooses the path for each packet: a JSON child kept per connection, FrameLines in
 * line mode, or FrameRawText while a text block is collected; bytes of a binary block are left
 * alone. Progress is reported through packet.consumed, and unconsumed bytes are expected to be
 * offered again with what follows. Input over a limit ends in FramingLimitExceeded, which gives up
 * the datagram or asks for a disconnect.
 */
#include "ostrel3/core/StringProtocol.h"

#include "ostrel3/core/AsciiText.h"
#include "ostrel3/core/IOstrelLibrary.h"
#include "ostrel3/core/JSONProtocol.h"
#include "ostrel3/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace Ostrel3 {

namespace {

std::string handleText(ConnectionHandle connection)
{
    // A 64-bit address printed with a 0x prefix takes 18 characters and a terminator, well within
    // 32.
    char text[32];
    std::snprintf(text, sizeof text, "%p", connection);
    return text;
}

} // namespace

// Forgets the framing state of connections the transport reports closed.
class StringProtocol::ClosedConnectionObserver : public ISignalObserver<IOstrelSignals::ConnectionResult>
{
public:
    // The attachment is the last member to be initialised, so both references are already set when
    // the first signal can arrive.
    ClosedConnectionObserver(StringProtocol& protocol, IOstrelLibrary& library)
        : m_protocol(protocol)
        , m_library(library)
        , m_attachment(library.GetConnectionSignal().Attach(this))
    {}

    // The signal holds a plain pointer to this observer, so the attachment has to end with it. The
    // library must therefore still exist at this point.
    ~ClosedConnectionObserver() override { m_library.GetConnectionSignal().Detach(m_attachment); }

    void SignalRaised(IOstrelSignals::ConnectionResult& result) override
    {
        if (!result.connected) {
            m_protocol.ForgetConnection(result.connection);
        }
    }

private:
    StringProtocol& m_protocol;
    IOstrelLibrary& m_library;
    Signal<IOstrelSignals::ConnectionResult>::Connection m_attachment;
};

StringProtocol::StringProtocol() = default;

// Defined here, where the observer and JSONProtocol are complete types, as deleting them through
// their owning pointers requires.
StringProtocol::~StringProtocol() = default;

bool StringProtocol::IsInRawTextMode(ConnectionHandle connection) const
{
    return m_queryConnection && !m_queryConnection->GetTextMode(connection);
}

bool StringProtocol::IsInLineMode(ConnectionHandle connection) const
{
    // Without a query connection there is nobody to report a block, so every connection counts as
    // being in line mode.
    return !m_queryConnection ||
           (m_queryConnection->GetTextMode(connection) && !m_queryConnection->GetBinaryMode(connection));
}

void StringProtocol::AttachTransport(IOstrelLibrary* library)
{
    // The old observer detaches from the old library as it is destroyed, so that library must
    // outlive this call. Passing null only detaches.
    m_closedObserver.reset();
    m_library = library;
    if (library) {
        m_closedObserver = std::make_unique<ClosedConnectionObserver>(*this, *library);
    }
}

void StringProtocol::ReceiveMessage(IOstrelSignals::Packet& packet)
{
    // Zero tells the transport that nothing was used and the bytes are to be kept; the paths below
    // raise it as they take data.
    packet.consumed = 0;
    if (packet.data.empty()) {
        return;
    }
    const ConnectionHandle connection = packet.connection;
    if (m_queryConnection && m_queryConnection->GetBinaryMode(connection)) {
        // A binary block's bytes are the owner's; none is framed.
        return;
    }
    // An open document keeps its child, so later packets go there whatever they start with. A new
    // one is recognised by its first byte, and only in line mode, because raw text may also begin
    // with a brace.
    auto child = m_jsonChildren.find(connection);
    if (child == m_jsonChildren.end()) {
        const std::uint8_t first = packet.data.front();
        if ((first == '{' || first == '[') && IsInLineMode(connection)) {
            child = m_jsonChildren.emplace(connection, std::make_unique<JSONProtocol>(*this)).first;
        }
    }
    if (child != m_jsonChildren.end()) {
        // The iterator may be dangling after this call, so the code below uses only the connection
        // handle.
        child->second->ReceiveMessage(packet); // may end the child
        if (!packet.reliable) {
            // A datagram stands alone: a document it leaves open goes with it.
            ForgetConnection(connection);
        }
        return;
    }

    // Only ASCII reaches the line parsers.
    for (std::uint8_t& byte : packet.data) {
        // Replacing byte for byte keeps the length, so consumed still counts the transport's
        // bytes. JSON has branched off before this point and keeps its bytes as received.
        if (byte >= 0x80) {
            byte = ' ';
        }
    }
    if (IsInLineMode(connection)) {
        FrameLines(packet);
    } else {
        FrameRawText(packet);
    }
}

void StringProtocol::FrameLines(IOstrelSignals::Packet& packet)
{
    const ByteVector& data = packet.data;
    const std::size_t size = data.size();
    std::size_t position = 0;
    while (position < size) {
        // A line ends at a line feed or at a zero byte.
        std::size_t end = position;
        while (end < size && data[end] != '\n' && data[end] != 0) {
            ++end;
        }
        // A line without its terminator stays unconsumed and is offered again once more bytes have
        // arrived.
        if (end == size) {
            break;
        }
        // A finished line that is too long leaves through the check after the loop: position still
        // marks its start, so that check finds it too long as well.
        if (end - position > m_limits.maxLineBytes) {
            break;
        }
        std::string line(data.begin() + static_cast<std::ptrdiff_t>(position),
                         data.begin() + static_cast<std::ptrdiff_t>(end));
        // Consumption is recorded before the line is handed on, so the early return below reports
        // exactly the bytes up to here: 3 for "ab", a line feed and "cd".
        packet.consumed = static_cast<std::int32_t>(end + 1);
        position = end + 1;
        AsciiText::TrimRight(line);
        if (!line.empty()) {
            MessageReceived(packet.connection, packet.reliable, line);
            if (packet.reliable && !IsInLineMode(packet.connection)) {
                // The line announced a block: the transport offers the rest again, and the
                // block's data is taken as raw data.
                return;
            }
        }
    }
    // With a limit of 64, an unfinished line of 64 bytes may still wait for its end, while 65
    // bytes are discarded.
    if (size - position > m_limits.maxLineBytes) {
        packet.consumed = static_cast<std::int32_t>(size);
        FramingLimitExceeded(packet.connection, packet.reliable,
                             "line longer than " + std::to_string(m_limits.maxLineBytes) + " bytes");
    }
}

void StringProtocol::FrameRawText(IOstrelSignals::Packet& packet)
{
    const ByteVector& data = packet.data;
    // This path is entered only when IsInLineMode is false, which cannot happen without a query
    // connection, so the pointer is not null here.
    const std::uint64_t remaining = m_queryConnection->GetRawTextRemaining(packet.connection);
    const auto limit =
        data.begin() + static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(remaining, data.size()));
    const auto zero = std::find(data.begin(), limit, std::uint8_t(0));
    const std::string text(data.begin(), zero);
    // A zero byte ends the text; it is used up with it so that the rest is framed next.
    packet.consumed = static_cast<std::int32_t>(text.size() + (zero != data.end() ? 1 : 0));
    if (!text.empty()) {
        MessageReceived(packet.connection, packet.reliable, text);
    }
}

void StringProtocol::JSONConsumed(ConnectionHandle connection)
{
    // Destroys the connection's child, so a child that calls this must not touch its own members
    // afterwards.
    m_jsonChildren.erase(connection);
}

void StringProtocol::JSONDocumentTooLong(IOstrelSignals::Packet& packet)
{
    packet.consumed = static_cast<std::int32_t>(packet.data.size());
    ForgetConnection(packet.connection);
    FramingLimitExceeded(packet.connection, packet.reliable,
                         "JSON document longer than " + std::to_string(m_limits.maxJSONDocumentBytes) +
                             " bytes");
}

bool StringProtocol::AcceptTextBlockSize(ConnectionHandle connection, bool reliable, std::uint64_t size)
{
    // A size equal to the limit is accepted. On false the breach has already been reported, and
    // the caller must not start the block.
    if (size <= m_limits.maxTextBlockBytes) {
        return true;
    }
    FramingLimitExceeded(connection, reliable,
                         "text block of " + std::to_string(size) + " bytes announced, more than " +
                             std::to_string(m_limits.maxTextBlockBytes));
    return false;
}

void StringProtocol::ForgetConnection(ConnectionHandle connection)
{
    m_jsonChildren.erase(connection);
}

std::size_t StringProtocol::BufferedBytes(ConnectionHandle connection) const
{
    const auto child = m_jsonChildren.find(connection);
    return child == m_jsonChildren.end() ? 0 : child->second->BufferedBytes();
}

void StringProtocol::FramingLimitExceeded(ConnectionHandle connection, bool reliable, const std::string& what)
{
    // A datagram has no connection to end, so losing it is the only consequence.
    if (!reliable) {
        Log::Warning("datagram dropped: " + what);
        return;
    }
    Log::Warning("connection " + handleText(connection) + " sent a " + what + "; disconnecting");
    if (m_library) {
        m_library->RequestDisconnect(connection);
    }
}

} // namespace Ostrel3
