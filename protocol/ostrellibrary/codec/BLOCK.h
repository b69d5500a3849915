#pragma once

#include "ostrellibrary/codec/ByteVector.h"

#include <cstddef>

namespace ostrellibrary {

// A run of bytes with a 16-bit length on the wire: the length, then the bytes. A block of 65536
// bytes or more does not fit the length field and is refused when it is written.
class BLOCK
{
public:
    static constexpr std::size_t MaxBytes = 0xFFFF;

    BLOCK() = default;
    explicit BLOCK(ByteVector bytes);
    BLOCK(const unsigned char* bytes, std::size_t count);
    virtual ~BLOCK() = default;
    BLOCK(const BLOCK&) = default;
    BLOCK& operator=(const BLOCK&) = default;
    BLOCK(BLOCK&&) = default;
    BLOCK& operator=(BLOCK&&) = default;

    // Replaces the content.
    void set(const ByteVector& bytes) { _bytes = bytes; }
    const ByteVector& getBytes() const { return _bytes; }
    std::size_t getByteCount() const { return _bytes.size(); }

    // The byte count modulo 65536.
    unsigned short getLength() const { return static_cast<unsigned short>(_bytes.size()); }

    // The wire size: the length field and the bytes.
    virtual std::size_t getSize() const { return 2 + _bytes.size(); }
    // Appends the wire form; throws NetworkException when the bytes do not fit the length field.
    virtual void encode(ByteVector& out) const;
    // Writes the wire form at data when it fits before end (see Wire.h).
    virtual unsigned char* writeTo(unsigned char* data, unsigned char* end) const;
    // Reads the wire form at position; a length that runs past the bytes is the decode error.
    virtual void decode(const ByteVector& bytes, std::size_t& position);

    friend bool operator==(const BLOCK& a, const BLOCK& b) { return a._bytes == b._bytes; }
    friend bool operator!=(const BLOCK& a, const BLOCK& b) { return a._bytes != b._bytes; }

protected:
    ByteVector _bytes;
};

} // namespace ostrellibrary
