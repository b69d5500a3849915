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
    : _version(0)
    , _headerLength(0)
    , _messageLength(0)
    , _messageId(0)
    , _flags(0)
    , _hopCount(0)
    , _sequenceNumber(0)
    , _errorCode(0)
    , _multipart16(0)
    , _multipart32(0)
    , _sessionNumber(0)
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
    // The fixed fields in one piece.
    unsigned char* const data = appendRoom(out, getDefaultHeaderLength());
    data[0] = _version;
    data[1] = static_cast<unsigned char>(headerLength);
    Wire<std::uint32_t>::store(data + 2, _messageLength);
    _source.store(data + 6);
    _destination.store(data + 12);
    Wire<unsigned short>::store(data + 18, _messageId);
    Wire<Flags>::store(data + 20, _flags);
    data[22] = _hopCount;
    Wire<unsigned short>::store(data + 23, _globalSequenceNumber.fetch_add(1));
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
    // The fixed fields in one piece.
    requireBytes(bytes, 0, getDefaultHeaderLength());
    const unsigned char* const data = bytes.data();
    _version = data[0];
    _headerLength = data[1];
    _messageLength = Wire<std::uint32_t>::fromBigEndian(data + 2);
    _source.load(data + 6);
    _destination.load(data + 12);
    _messageId = Wire<unsigned short>::fromBigEndian(data + 18);
    _flags = Wire<Flags>::fromBigEndian(data + 20);
    _hopCount = data[22];
    _sequenceNumber = Wire<unsigned short>::fromBigEndian(data + 23);
    std::size_t position = getDefaultHeaderLength();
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
