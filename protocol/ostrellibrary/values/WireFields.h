#pragma once

#include "ostrellibrary/codec/Wire.h"

#include <cstddef>
#include <tuple>

namespace ostrellibrary {

// A fixed sequence of wire fields, written and read in order, each by its Wire codec.
template <class... Fields>
struct WireFields
{
    std::tuple<Fields...> values;

    void encode(ByteVector& out) const
    {
        std::apply([&](const Fields&... field) { (Wire<Fields>::write(out, field), ...); }, values);
    }
    void decode(const ByteVector& bytes, std::size_t& position)
    {
        std::apply([&](Fields&... field) { (Wire<Fields>::read(bytes, position, field), ...); }, values);
    }
    std::size_t getSize() const
    {
        return std::apply(
            [](const Fields&... field) { return (std::size_t{0} + ... + Wire<Fields>::size(field)); },
            values);
    }
};

} // namespace ostrellibrary
