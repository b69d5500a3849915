#pragma once

#include "sarn/core/LocalItemAddress.h"

namespace Sarn {

// The address of a device abstraction: the owning object's address and the
// device abstraction's id within the object.
struct LocalDeviceAbstractionAddress : LocalItemAddress<LocalDeviceAbstractionAddress, unsigned int>
{
    unsigned int daId = 0;

    LocalDeviceAbstractionAddress() = default;
    LocalDeviceAbstractionAddress(unsigned char vd, unsigned int object, unsigned int id)
        : LocalDeviceAbstractionAddress(LocalObjectAddress(vd, object), id)
    {}
    LocalDeviceAbstractionAddress(const LocalObjectAddress& object, unsigned int id)
        : LocalItemAddress(object)
        , daId(id)
    {}

    static unsigned int& itemId(LocalDeviceAbstractionAddress& address) { return address.daId; }
    static unsigned int itemId(const LocalDeviceAbstractionAddress& address) { return address.daId; }
};

} // namespace Sarn
