#include "ostrel3/transport/StringProtocol.h"

#include "ostrel3/transport/IOstrelLibrary.h"
#include "ostrel3/transport/JSONProtocol.h"
#include "ostrel3/wire/AsciiText.h"
#include "ostrel3/wire/Log.h"

#include <algorithm>
#include <cstdio>

namespace Ostrel3 {

namespace {

// The bytes [begin, end) as text; unless kept, bytes of 0x80 and above become spaces, so that
// only ASCII reaches the line parsers.
std::string lineText(const ByteVector& data, std::size_t begin, std::size_t end, bool keepEightBit)
{
    std::string text(data.begin() + static_cast<std::ptrdiff_t>(begin),
                     data.begin() + static_cast<std::ptrdiff_t>(end));
    if (keepEightBit) {
        return text;
    }
    for (char& c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            c = ' ';
        }
    }
    return text;
}

std::string handleText(ConnectionHandle connection)
{
    char text[32];
    std::snprintf(text, sizeof text, "%p", connection);
    return text;
}

} // namespace

// Forgets the framing state of connections the transport reports closed.
class StringProtocol::ClosedConnectionObserver : public ISignalObserver<IOstrelSignals::ConnectionResult>
{
public:
    ClosedConnectionObserver(StringProtocol& protocol, IOstrelLibrary& library)
        : m_protocol(protocol)
        , m_library(library)
        , m_attachment(library.GetConnectionSignal().Attach(this))
    {}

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

StringProtocol::~StringProtocol() = default;

bool StringProtocol::IsInRawTextMode(ConnectionHandle connection) const
{
    return m_queryConnection && !m_queryConnection->GetTextMode(connection);
}

bool StringProtocol::IsInLineMode(ConnectionHandle connection) const
{
    return !m_queryConnection ||
           (m_queryConnection->GetTextMode(connection) && !m_queryConnection->GetBinaryMode(connection));
}

void StringProtocol::AttachTransport(IOstrelLibrary* library)
{
    m_closedObserver.reset();
    m_library = library;
    if (library) {
        m_closedObserver = std::make_unique<ClosedConnectionObserver>(*this, *library);
    }
}

void StringProtocol::ReceiveMessage(IOstrelSignals::Packet& packet)
{
    Frame(packet);
    // A JSON document or a block in part is unfinished input, however many bytes were consumed.
    if (packet.reliable &&
        (m_jsonChildren.count(packet.connection) != 0 || !IsInLineMode(packet.connection))) {
        packet.unfinished = true;
    }
}

void StringProtocol::Frame(IOstrelSignals::Packet& packet)
{
    packet.consumed = 0;
    if (packet.data.empty()) {
        return;
    }
    if (IsDropped(packet.connection)) {
        // Asked to be disconnected: nothing more of the peer is handled.
        packet.consumed = static_cast<std::int32_t>(packet.data.size());
        return;
    }
    const ConnectionHandle connection = packet.connection;
    if (m_queryConnection && m_queryConnection->GetBinaryMode(connection)) {
        // A binary block's bytes are the owner's; none is framed.
        return;
    }
    auto child = m_jsonChildren.find(connection);
    if (child == m_jsonChildren.end()) {
        const std::uint8_t first = packet.data.front();
        if ((first == '{' || first == '[') && IsInLineMode(connection)) {
            child = m_jsonChildren.emplace(connection, std::make_unique<JSONProtocol>(*this)).first;
        }
    }
    if (child != m_jsonChildren.end()) {
        child->second->ReceiveMessage(packet); // may end the child
        if (!packet.reliable) {
            // A datagram stands alone: a document it leaves open goes with it.
            ForgetConnection(connection);
        }
        return;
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
    // Bytes offered before hold no line end: only the new ones are searched.
    const std::size_t searched = packet.reliable ? std::min(packet.offeredBefore, size) : 0;
    std::size_t position = 0;
    while (position < size) {
        if (position > 0 && packet.reliable && (data[position] == '{' || data[position] == '[')) {
            // A JSON document starts here: the transport offers it again at the front, where
            // it is taken as one, as it would be had TCP split the bytes before it.
            return;
        }
        // A line ends at a line feed or at a zero byte.
        const auto from = data.begin() + static_cast<std::ptrdiff_t>(std::max(position, searched));
        const auto lineEnd =
            std::find_if(from, data.end(), [](std::uint8_t byte) { return byte == '\n' || byte == 0; });
        if (lineEnd == data.end()) {
            break;
        }
        const std::size_t end = static_cast<std::size_t>(lineEnd - data.begin());
        if (end - position > m_limits.maxLineBytes) {
            break;
        }
        std::string line = lineText(data, position, end, m_keepEightBitText);
        packet.consumed = static_cast<std::int32_t>(end + 1);
        position = end + 1;
        AsciiText::TrimRight(line);
        if (!line.empty()) {
            MessageReceived(packet.connection, packet.reliable, line);
            if (packet.reliable && IsDropped(packet.connection)) {
                packet.consumed = static_cast<std::int32_t>(size);
                return;
            }
            if (packet.reliable && !IsInLineMode(packet.connection)) {
                // The line announced a block: the transport offers the rest again, and the
                // block's data is taken as raw data.
                return;
            }
        }
    }
    if (size - position > m_limits.maxLineBytes) {
        packet.consumed = static_cast<std::int32_t>(size);
        LimitExceeded(packet.connection, packet.reliable,
                      "line longer than " + std::to_string(m_limits.maxLineBytes) + " bytes");
    }
}

void StringProtocol::FrameRawText(IOstrelSignals::Packet& packet)
{
    const ByteVector& data = packet.data;
    const std::uint64_t remaining = m_queryConnection->GetRawTextRemaining(packet.connection);
    const auto limit =
        data.begin() + static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(remaining, data.size()));
    const auto zero = std::find(data.begin(), limit, std::uint8_t(0));
    const std::size_t length = static_cast<std::size_t>(zero - data.begin());
    // A zero byte within the block ends the text; it is used up with it so that the rest is
    // framed next. Nothing beyond the block's end is taken.
    packet.consumed = static_cast<std::int32_t>(length + (zero != limit ? 1 : 0));
    if (length > 0) {
        MessageReceived(packet.connection, packet.reliable, lineText(data, 0, length, m_keepEightBitText));
    }
}

void StringProtocol::JSONConsumed(ConnectionHandle connection)
{
    m_jsonChildren.erase(connection);
}

void StringProtocol::JSONDocumentTooLong(IOstrelSignals::Packet& packet)
{
    packet.consumed = static_cast<std::int32_t>(packet.data.size());
    ForgetConnection(packet.connection);
    LimitExceeded(packet.connection, packet.reliable,
                  "JSON document longer than " + std::to_string(m_limits.maxJSONDocumentBytes) + " bytes");
}

bool StringProtocol::AcceptTextBlockSize(ConnectionHandle connection, bool reliable, std::uint64_t size)
{
    if (size <= m_limits.maxTextBlockBytes) {
        return true;
    }
    LimitExceeded(connection, reliable,
                  "text block of " + std::to_string(size) + " bytes announced, more than " +
                      std::to_string(m_limits.maxTextBlockBytes));
    return false;
}

void StringProtocol::ForgetConnection(ConnectionHandle connection)
{
    m_jsonChildren.erase(connection);
    m_dropped.erase(connection);
}

bool StringProtocol::IsDropped(ConnectionHandle connection) const
{
    return m_dropped.count(connection) != 0;
}

void StringProtocol::LimitExceeded(ConnectionHandle connection, bool reliable, const std::string& what)
{
    if (reliable) {
        m_dropped.insert(connection);
    }
    FramingLimitExceeded(connection, reliable, what);
}

std::size_t StringProtocol::BufferedBytes(ConnectionHandle connection) const
{
    const auto child = m_jsonChildren.find(connection);
    return child == m_jsonChildren.end() ? 0 : child->second->BufferedBytes();
}

void StringProtocol::FramingLimitExceeded(ConnectionHandle connection, bool reliable, const std::string& what)
{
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
