#pragma once

#include "sarn/core/GlobalAddress.h"

namespace Sarn {

// A caller inside the application itself (protocol 2). Built without arguments it acts as user 1,
// the built-in administrator, and so may do everything.
class InternalAddress : public GlobalAddress
{
public:
    InternalAddress()
        : GlobalAddress(1)
    {}
    explicit InternalAddress(unsigned short userId)
        : GlobalAddress(userId)
    {}

    unsigned getProtocol() const override { return INTERNAL_PROTOCOL; }
    std::unique_ptr<GlobalAddress> clone() const override { return std::make_unique<InternalAddress>(*this); }
    // True for any internal caller, whatever the user ids.
    bool equals(const GlobalAddress& other) const override
    {
        return other.getProtocol() == INTERNAL_PROTOCOL;
    }
};

// All internal callers are the same caller.
inline bool operator==(const InternalAddress&, const InternalAddress&)
{
    return true;
}

} // namespace Sarn
