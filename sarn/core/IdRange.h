#pragma once

#include "sarn/streams/SarnException.h"

#include <limits>
#include <string>

namespace Sarn {

// An id read as a wider number (from a script, a text, a design) becomes the id's own type only
// when it fits: a VD id of 256 or a node address of 65537 is refused with SarnException
// "<what> out of range: <value>" instead of being cut to 0 or 1.
template <typename Id>
Id narrowId(long long value, const char* what)
{
    if (value < 0 || static_cast<unsigned long long>(value) > std::numeric_limits<Id>::max()) {
        throw SarnException(std::string(what) + " out of range: " + std::to_string(value));
    }
    return static_cast<Id>(value);
}

} // namespace Sarn
