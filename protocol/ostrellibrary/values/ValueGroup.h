#pragma once

#include "ostrellibrary/codec/ByteVector.h"
#include "ostrellibrary/codec/Wire.h"

#include <cstddef>

namespace ostrellibrary {

// A record of a payload: written, read and measured in its wire form.
class ValueGroup
{
public:
    virtual ~ValueGroup() = default;
    // Appends the record.
    virtual void encode(ByteVector& out) const = 0;
    // Reads the record at position and advances it (the decode error when the bytes end early).
    virtual void decode(const ByteVector& bytes, std::size_t& position) = 0;
    // The record's wire size in bytes.
    virtual std::size_t getSize() const = 0;
    // Writes the record at data when it fits before end and gives the byte after it; nullptr when
    // it does not fit. Refuses what encode refuses. Records of the hot paths write in place; the
    // others go through encode.
    virtual unsigned char* writeTo(unsigned char* data, unsigned char* end) const
    {
        return writeThroughEncode(*this, data, end);
    }

protected:
    ValueGroup() = default;
    ValueGroup(const ValueGroup&) = default;
    ValueGroup& operator=(const ValueGroup&) = default;
};

} // namespace ostrellibrary
