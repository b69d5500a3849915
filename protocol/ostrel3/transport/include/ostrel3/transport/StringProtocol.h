#pragma once

#include "ostrel3/wire/FramingLimits.h"
#include "ostrel3/wire/IProtocol.h"
#include "ostrel3/wire/IQueryConnection.h"

#include <map>
#include <memory>
#include <set>

namespace Ostrel3 {

class IOstrelLibrary;
class JSONProtocol;

// Cuts each connection's byte stream into lines ended by a line feed or a zero byte (searching
// only the bytes the transport has not offered before, so that a long unfinished line costs
// each byte once; bytes of 0x80 and above reach the parsers as spaces unless the owner keeps
// them), hands raw text through
// unsplit while a text block is collected (no more than the block still takes; a line that
// announces a block ends the framing of its packet, so that the bytes after it are taken as the
// block's data), and cuts JSON documents out of the stream by bracket depth wherever a TCP line
// starts with "{" or "[" (in a datagram only at its front), announcing each as a text block
// (TextBlock^Begin^L, the document, TextBlock^End^L). What a TCP peer gets does not depend on
// how its bytes are split. The state of every connection is its own: one peer's unfinished
// document never holds up another. A UDP datagram is framed on its own.
//
// Runs on the transport's I/O thread; MessageReceived and BinaryReceived are the owner's.
class StringProtocol : public IProtocol
{
public:
    StringProtocol();
    ~StringProtocol() override;

    StringProtocol(const StringProtocol&) = delete;
    StringProtocol& operator=(const StringProtocol&) = delete;

    void SetQueryConnection(IQueryConnection* queryConnection) { m_queryConnection = queryConnection; }
    // True when a query connection is set and says the connection collects raw text.
    bool IsInRawTextMode(ConnectionHandle connection) const;

    // Frames the packet; marks it unfinished while a JSON document or a block of its connection
    // is collected.
    void ReceiveMessage(IOstrelSignals::Packet& packet) override;

    // Ends the connection's JSON document: its framing is back in line mode.
    void JSONConsumed(ConnectionHandle connection);

    // The transport whose over-limit peers are disconnected and whose closed connections
    // lose their framing state; null detaches. Attach and detach on one thread, before the
    // transport starts and after it stops or while no other attachment changes.
    void AttachTransport(IOstrelLibrary* library);

    void SetFramingLimits(const FramingLimits& limits) { m_limits = limits; }
    // Whether bytes of 0x80 and above reach the parsers as received rather than as spaces: for
    // a peer that keeps the UTF-8 text its lines carry. Set before the transport starts.
    void SetKeepsEightBitText(bool keep) { m_keepEightBitText = keep; }
    const FramingLimits& GetFramingLimits() const { return m_limits; }

    // For the owner that collects text blocks: true when a block of that size may be
    // announced; otherwise the peer is treated as over the limit and false is returned.
    bool AcceptTextBlockSize(ConnectionHandle connection, bool reliable, std::uint64_t size);

    // Drops what the framing holds for the connection (its unfinished JSON document).
    void ForgetConnection(ConnectionHandle connection);
    // The bytes the framing holds for the connection.
    std::size_t BufferedBytes(ConnectionHandle connection) const;

protected:
    // A peer went beyond a limit: logs the line and asks the transport to disconnect it.
    virtual void FramingLimitExceeded(ConnectionHandle connection, bool reliable, const std::string& what);

private:
    friend class JSONProtocol;
    class ClosedConnectionObserver;

    bool IsInLineMode(ConnectionHandle connection) const;
    void Frame(IOstrelSignals::Packet& packet);
    void FrameLines(IOstrelSignals::Packet& packet);
    void FrameRawText(IOstrelSignals::Packet& packet);
    // Called by a JSON child whose document grew too long: drops it and the packet.
    void JSONDocumentTooLong(IOstrelSignals::Packet& packet);
    // A TCP peer over a limit is dropped: nothing more it sent is framed until its close.
    void LimitExceeded(ConnectionHandle connection, bool reliable, const std::string& what);
    bool IsDropped(ConnectionHandle connection) const;

    IQueryConnection* m_queryConnection = nullptr;
    IOstrelLibrary* m_library = nullptr;
    std::unique_ptr<ClosedConnectionObserver> m_closedObserver;
    FramingLimits m_limits;
    bool m_keepEightBitText = false;
    std::map<ConnectionHandle, std::unique_ptr<JSONProtocol>> m_jsonChildren;
    std::set<ConnectionHandle> m_dropped;
};

} // namespace Ostrel3
