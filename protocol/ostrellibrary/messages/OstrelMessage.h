#pragma once

#include "ostrellibrary/messages/MessageHeader.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace ostrellibrary {

// The base of every message class: one header, and the payload that each class adds.
//
// Every class has a constructor from field values (source and destination first) that builds
// the header, stores copies of the fields and fixes the message length before it returns, and one
// from the received bytes of one whole message that decodes the header and then the payload from
// the offset the header-length byte gives. A received message that ends early, or whose fields
// have no reading, throws NetworkException and no message results.
class OstrelMessage
{
public:
    explicit OstrelMessage(const MessageHeader& header)
        : _header(header)
    {}
    explicit OstrelMessage(MessageHeader&& header)
        : _header(std::move(header))
    {}
    virtual ~OstrelMessage() = default;

    // Appends the payload bytes.
    virtual void encodePayload(ByteVector& out) const = 0;
    // Reads the payload fields from received bytes.
    virtual void decodePayload(const ByteVector& bytes) = 0;
    // The number of bytes encodePayload appends.
    virtual std::size_t calculatePayloadLength() const = 0;

    // Appends header and payload; the message-length field is written as stored. A value that
    // does not fit its length or count field is refused with NetworkException, and out is then
    // left as it was.
    void encode(ByteVector& out) const;

    const MessageHeader& getHeader() const { return _header; }
    unsigned short getMessageId() const { return _header.getMessageId(); }
    Flags getFlags() const { return _header.getFlags(); }
    // Stores the flags, then brings header and message length up to date.
    void setFlags(Flags flags);
    // Message length = payload length + header length.
    void updateMessageLength();
    // Sets or clears the information flag; the lengths do not change.
    void setInformationFlag(bool information);
    // Stores the session number only; the session-number flag is set through setFlags.
    void setSessionNumber(unsigned short number) { _header.setSessionNumber(number); }
    // What a started session does to every message it sends: adds the reliable and session-number
    // flags, stores the peer's session number and brings both lengths up to date.
    void stampSession(unsigned short peerSessionNumber);
    const OstrelAddressImpl& getSourceAddress() const { return _header.getSourceAddress(); }
    const OstrelAddressImpl& getDestinationAddress() const { return _header.getDestinationAddress(); }

protected:
    OstrelMessage(const OstrelMessage&) = default;
    OstrelMessage& operator=(const OstrelMessage&) = default;

    // The payload length the header's lengths give (for a message to send, what
    // calculatePayloadLength gave when they were last brought up to date), up to 1 MiB: room for the
    // payload to be written in one go.
    std::size_t storedPayloadLength() const
    {
        const std::size_t message = _header.getMessageLength();
        const std::size_t header = _header.getHeaderLength();
        return message > header ? std::min<std::size_t>(message - header, std::size_t(1) << 20) : 0;
    }
    // Where the payload of received bytes starts.
    std::size_t payloadOffset() const { return _header.getHeaderLength(); }

    MessageHeader _header;
};

} // namespace ostrellibrary
