#pragma once

#include "sarn/core/LocalItemAddress.h"

namespace Sarn {

// The address of a state variable: the owning object's address and the
// state variable's id within the object. Scenes and the device facade key their maps by it.
struct LocalSVAddress : LocalItemAddress<LocalSVAddress, unsigned short>
{
    unsigned short svId = 0;

    LocalSVAddress() = default;
    LocalSVAddress(unsigned char vd, unsigned int object, unsigned short id)
        : LocalSVAddress(LocalObjectAddress(vd, object), id)
    {}
    LocalSVAddress(const LocalObjectAddress& object, unsigned short id)
        : LocalItemAddress(object)
        , svId(id)
    {}

    static unsigned short& itemId(LocalSVAddress& address) { return address.svId; }
    static unsigned short itemId(const LocalSVAddress& address) { return address.svId; }
};

} // namespace Sarn
