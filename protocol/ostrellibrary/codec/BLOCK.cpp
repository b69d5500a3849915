#include "ostrellibrary/codec/BLOCK.h"

#include "ostrellibrary/codec/BIGBLOCK.h"
#include "ostrellibrary/codec/Wire.h"

#include <cstring>
#include <limits>

namespace ostrellibrary {

namespace {

template <class Length>
void encodeBytes(const ByteVector& bytes, ByteVector& out)
{
    if (bytes.size() > std::numeric_limits<Length>::max()) {
        throw NetworkExceptionImpl(ErrorText::BlockTooLong);
    }
    Wire<Length>::write(out, static_cast<Length>(bytes.size()));
    out.insert(out.end(), bytes.begin(), bytes.end());
}

template <class Length>
unsigned char* writeBytes(const ByteVector& bytes, unsigned char* data, unsigned char* end)
{
    if (bytes.size() > std::numeric_limits<Length>::max()) {
        throw NetworkExceptionImpl(ErrorText::BlockTooLong);
    }
    if (static_cast<std::size_t>(end - data) < sizeof(Length) + bytes.size()) {
        return nullptr;
    }
    Wire<Length>::store(data, static_cast<Length>(bytes.size()));
    data += sizeof(Length);
    if (!bytes.empty()) {
        std::memcpy(data, bytes.data(), bytes.size());
    }
    return data + bytes.size();
}

template <class Length>
void decodeBytes(const ByteVector& bytes, std::size_t& position, ByteVector& content)
{
    std::size_t at = position;
    const auto length = readValue<Length>(bytes, at);
    requireBytes(bytes, at, length);
    content.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                   bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
    position = at + length;
}

} // namespace

BLOCK::BLOCK(ByteVector bytes)
    : _bytes(std::move(bytes))
{}

BLOCK::BLOCK(const unsigned char* bytes, std::size_t count)
    : _bytes(bytes, bytes + count)
{}

void BLOCK::encode(ByteVector& out) const
{
    encodeBytes<std::uint16_t>(_bytes, out);
}

unsigned char* BLOCK::writeTo(unsigned char* data, unsigned char* end) const
{
    return writeBytes<std::uint16_t>(_bytes, data, end);
}

void BLOCK::decode(const ByteVector& bytes, std::size_t& position)
{
    decodeBytes<std::uint16_t>(bytes, position, _bytes);
}

void BIGBLOCK::encode(ByteVector& out) const
{
    encodeBytes<std::uint32_t>(_bytes, out);
}

unsigned char* BIGBLOCK::writeTo(unsigned char* data, unsigned char* end) const
{
    return writeBytes<std::uint32_t>(_bytes, data, end);
}

void BIGBLOCK::decode(const ByteVector& bytes, std::size_t& position)
{
    decodeBytes<std::uint32_t>(bytes, position, _bytes);
}

} // namespace ostrellibrary
