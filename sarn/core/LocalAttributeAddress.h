#pragma once

#include "sarn/core/LocalItemAddress.h"

namespace Sarn {

// The address of an attribute: the owning object's address and the attribute's
// id within the object.
struct LocalAttributeAddress : LocalItemAddress<LocalAttributeAddress, unsigned short>
{
    unsigned short attributeId = 0;

    LocalAttributeAddress() = default;
    LocalAttributeAddress(unsigned char vd, unsigned int object, unsigned short id)
        : LocalAttributeAddress(LocalObjectAddress(vd, object), id)
    {}
    LocalAttributeAddress(const LocalObjectAddress& object, unsigned short id)
        : LocalItemAddress(object)
        , attributeId(id)
    {}

    static unsigned short& itemId(LocalAttributeAddress& address) { return address.attributeId; }
    static unsigned short itemId(const LocalAttributeAddress& address) { return address.attributeId; }
};

} // namespace Sarn
