#pragma once

#include "sarn/streams/OstString.h"

namespace Sarn {

// What one typed attribute element of a class document says, collected by the attribute reader
// and checked before anything is built from it. This base holds the id and the two names; its
// check is the completeness check.
class IAttributeContainer
{
public:
    IAttributeContainer() = default;
    virtual ~IAttributeContainer() = default;

    // Throws SarnException "Attribute ID: <id>, not all resources provided" (no line break) when
    // the name or the element name is empty.
    virtual void vVerifyDefinition() const;

    unsigned short id = 0;
    OstString name;
    OstString elementName;
};

} // namespace Sarn
