#pragma once

#include "ostrellibrary/codec/ByteVector.h"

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

protected:
    ValueGroups() = default;
    ValueGroups(const ValueGroups&) = default;
    ValueGroups& operator=(const ValueGroups&) = default;
};

} // namespace ostrellibrary
