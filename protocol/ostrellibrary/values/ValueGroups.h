#pragma once

#include "ostrellibrary/codec/ByteVector.h"
#include "ostrellibrary/codec/Wire.h"

#include <cstddef>

namespace ostrellibrary {

// A counted list of records: a count, then every record in order.
class ValueGroups
{
public:
    virtual ~ValueGroups() = default;
    virtual void encode(ByteVector& out) const = 0;
    virtual void decode(const ByteVector& bytes, std::size_t& position) = 0;
    virtual std::size_t getSize() const = 0;
    // Writes the list at data when it fits before end and gives the byte after it; nullptr when it
    // does not fit (see ValueGroup::writeTo).
    virtual unsigned char* writeTo(unsigned char* data, unsigned char* end) const
    {
        return writeThroughEncode(*this, data, end);
    }

protected:
    ValueGroups() = default;
    ValueGroups(const ValueGroups&) = default;
    ValueGroups& operator=(const ValueGroups&) = default;
};

} // namespace ostrellibrary
