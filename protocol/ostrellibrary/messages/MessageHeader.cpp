#include "ostrellibrary/messages/MessageHeader.h"

#include "ostrellibrary/codec/Wire.h"

namespace ostrellibrary {

std::atomic<unsigned short> MessageHeader::_globalSequenceNumber{0};

namespace {

constexpr std::size_t HeaderLengthOffset = 1;
constexpr std::size_t MessageLengthOffset = 2;
constexpr std::size_t MaxHeaderLength = 0xFF;

} // namespace

MessageHeader::MessageHeader(unsigned short messageId, const OstrelAddress& source,
                             const OstrelAddress& destination)
    : _version(Version)
    , _headerLength(getDefaultHeaderLength())
    , _messageLength(0)
    , _source(source)
    , _destination(destination)
    , _messageId(messageId)
    , _flags(0)
    , _hopCount(DefaultHopCount)
    , _sequenceNumber(0)
    , _errorCode(0)
    , _multipart16(0)
    , _multipart32(0)
    , _sessionNumber(0)
{
    calculateHeaderLength();
}

MessageHeader::MessageHeader(const ByteVector& bytes)
    : MessageHeader(0, OstrelAddressImpl(), OstrelAddressImpl())
{
    decode(bytes);
}

std::size_t MessageHeader::fieldsLength() const
{
    std::size_t length = getDefaultHeaderLength();
    if (_flags & ErrorFlag) {
        length += 2 + _errorText.getSize();
    }
    if (_flags & MultipartFlag) {
        length += 6;
    }
    if (_flags & SessionNumberFlag) {
        length += 2;
    }
    return length;
}

void MessageHeader::calculateHeaderLength()
{
    _headerLength = static_cast<unsigned char>(fieldsLength());
}

void MessageHeader::setFlags(Flags flags)
{
    _flags = flags;
    calculateHeaderLength();
}

void MessageHeader::setError(unsigned short code, const STRING& text)
{
    _errorCode = code;
    _errorText = text;
    calculateHeaderLength();
}

void MessageHeader::setMultipart(unsigned short value16, std::uint32_t value32)
{
    _multipart16 = value16;
    _multipart32 = value32;
}

void MessageHeader::encode(ByteVector& out) const
{
    const std::size_t headerLength = fieldsLength();
    if (headerLength > MaxHeaderLength) {
        throw NetworkExceptionImpl(ErrorText::HeaderTooLong);
    }
    writeValue(out, _version);
    writeValue(out, static_cast<unsigned char>(headerLength));
    writeValue(out, _messageLength);
    _source.encode(out);
    _destination.encode(out);
    writeValue(out, _messageId);
    writeValue(out, _flags);
    writeValue(out, _hopCount);
    writeValue(out, _globalSequenceNumber.fetch_add(1));
    if (_flags & ErrorFlag) {
        writeValue(out, _errorCode);
        _errorText.encode(out);
    }
    if (_flags & MultipartFlag) {
        writeValue(out, _multipart16);
        writeValue(out, _multipart32);
    }
    if (_flags & SessionNumberFlag) {
        writeValue(out, _sessionNumber);
    }
}

void MessageHeader::decode(const ByteVector& bytes)
{
    std::size_t position = 0;
    _version = readValue<unsigned char>(bytes, position);
    _headerLength = readValue<unsigned char>(bytes, position);
    _messageLength = readValue<std::uint32_t>(bytes, position);
    _source.decode(bytes, position);
    _destination.decode(bytes, position);
    _messageId = readValue<unsigned short>(bytes, position);
    _flags = readValue<Flags>(bytes, position);
    _hopCount = readValue<unsigned char>(bytes, position);
    _sequenceNumber = readValue<unsigned short>(bytes, position);
    if (_flags & ErrorFlag) {
        _errorCode = readValue<unsigned short>(bytes, position);
        _errorText.decode(bytes, position);
    }
    if (_flags & MultipartFlag) {
        _multipart16 = readValue<unsigned short>(bytes, position);
        _multipart32 = readValue<std::uint32_t>(bytes, position);
    }
    if (_flags & SessionNumberFlag) {
        _sessionNumber = readValue<unsigned short>(bytes, position);
    }
    if (_headerLength < position) {
        throw NetworkExceptionImpl(ErrorText::HeaderLengthTooShort);
    }
}

unsigned char MessageHeader::getHeaderLength(const ByteVector& bytes)
{
    std::size_t position = HeaderLengthOffset;
    return readValue<unsigned char>(bytes, position);
}

std::uint32_t MessageHeader::getMessageLength(const ByteVector& bytes)
{
    std::size_t position = MessageLengthOffset;
    return readValue<std::uint32_t>(bytes, position);
}

} // namespace ostrellibrary
