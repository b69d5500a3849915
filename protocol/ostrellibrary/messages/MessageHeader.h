#pragma once

#include "ostrellibrary/codec/ByteVector.h"
#include "ostrellibrary/codec/OstrelAddressImpl.h"
#include "ostrellibrary/codec/STRING.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace ostrellibrary {

using Flags = unsigned short;

// The header every message starts with, all integers big-endian:
//
//   offset  width  field
//   0       1      version (2)
//   1       1      header length: bytes from offset 0 to the first payload byte
//   2       4      message length: header length plus payload length
//   6       6      source address
//   12      6      destination address
//   18      2      message id
//   20      2      flags
//   22      1      hop count (8)
//   23      2      sequence number: the process-wide counter at encoding time
//   25      ...    optional fields, without gaps, in this order:
//                  error flag:          error code (2), error text (STRING)
//                  multi-part flag:     a 16-bit value, then a 32-bit value
//                  session-number flag: session number (2)
//
// Header length: 25, plus 2 + the error text's wire size with the error flag, plus 6 with the
// multi-part flag, plus 2 with the session-number flag.
class MessageHeader
{
public:
    enum : Flags
    {
        RequestMarkerFlag = 0x0001, // set by two requests (DescribeVD, RequestEventLog)
        InformationFlag = 0x0004,   // a reply
        ErrorFlag = 0x0008,         // an error reply: error code and text present
        ReliableFlag = 0x0020,      // sent through a node's connection
        MultipartFlag = 0x0040,     // the two multi-part values present
        SessionNumberFlag = 0x0100  // the session number present
    };
    static constexpr unsigned char Version = 2;
    static constexpr unsigned char DefaultHopCount = 8;

    // A header for a message to send: version 2, hop count 8, no flags, header length 25.
    MessageHeader(unsigned short messageId, const OstrelAddress& source, const OstrelAddress& destination);
    // The header of the received bytes of one whole message (see decode).
    explicit MessageHeader(const ByteVector& bytes);

    // Reads the header from offset 0. Version and message length are kept as received. The header
    // length must reach at least past the fields the flags announce (it may reach further: the
    // payload starts where it says); otherwise, and when the bytes end early, NetworkException.
    void decode(const ByteVector& bytes);
    // Appends the header, taking the next sequence number from the process-wide counter. The
    // header-length byte written is the one the flags call for; a header longer than 255 bytes
    // (a long error text) is refused with NetworkException.
    void encode(ByteVector& out) const;

    // Recomputes the header-length byte from the flags and the error text (modulo 256).
    void calculateHeaderLength();
    static constexpr unsigned char getDefaultHeaderLength() { return 25; }
    // The header-length byte and the message length of received bytes, before a header object
    // exists (for cutting messages out of a stream); NetworkException when the bytes are too few.
    static unsigned char getHeaderLength(const ByteVector& bytes);
    static std::uint32_t getMessageLength(const ByteVector& bytes);

    unsigned char getVersion() const { return _version; }
    unsigned char getHeaderLength() const { return _headerLength; }
    std::uint32_t getMessageLength() const { return _messageLength; }
    void setMessageLength(std::uint32_t length) { _messageLength = length; }
    const OstrelAddressImpl& getSourceAddress() const { return _source; }
    const OstrelAddressImpl& getDestinationAddress() const { return _destination; }
    unsigned short getMessageId() const { return _messageId; }
    Flags getFlags() const { return _flags; }
    // Stores the flags and recomputes the header length.
    void setFlags(Flags flags);
    unsigned char getHopCount() const { return _hopCount; }
    // The sequence number as received (0 in a header built to be sent).
    unsigned short getSequenceNumber() const { return _sequenceNumber; }

    bool isInformationMessage() const { return (_flags & InformationFlag) != 0; }
    bool isErrorMessage() const { return (_flags & ErrorFlag) != 0; }
    bool hasSessionNumber() const { return (_flags & SessionNumberFlag) != 0; }
    bool isMultipart() const { return (_flags & MultipartFlag) != 0; }

    // Stores error code and text and recomputes the header length; does not set the error flag.
    void setError(unsigned short code, const STRING& text);
    unsigned short getErrorCode() const { return _errorCode; }
    const STRING& getErrorText() const { return _errorText; }
    // Stores the multi-part values; neither sets the flag nor recomputes the length.
    void setMultipart(unsigned short value16, std::uint32_t value32);
    unsigned short getMultipart16() const { return _multipart16; }
    std::uint32_t getMultipart32() const { return _multipart32; }
    // Stores the session number only.
    void setSessionNumber(unsigned short number) { _sessionNumber = number; }
    unsigned short getSessionNumber() const { return _sessionNumber; }

    // The process-wide sequence counter: the number the next encoded header takes, and its restart.
    static unsigned short peekSequenceNumber() { return _globalSequenceNumber.load(); }
    static void resetSequenceNumber() { _globalSequenceNumber.store(0); }

private:
    // The header length the flags and the error text call for, without wrapping.
    std::size_t fieldsLength() const;

    unsigned char _version;
    unsigned char _headerLength;
    std::uint32_t _messageLength;
    OstrelAddressImpl _source;
    OstrelAddressImpl _destination;
    unsigned short _messageId;
    Flags _flags;
    unsigned char _hopCount;
    unsigned short _sequenceNumber;
    unsigned short _errorCode;
    STRING _errorText;
    unsigned short _multipart16;
    std::uint32_t _multipart32;
    unsigned short _sessionNumber;

    static std::atomic<unsigned short> _globalSequenceNumber;
};

} // namespace ostrellibrary
