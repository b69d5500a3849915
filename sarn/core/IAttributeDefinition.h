#pragma once

#include "sarn/core/PropertyMap.h"

namespace Sarn {

// The view of an attribute definition that every attribute made from it keeps: its number in
// the class structure and its properties.
class IAttributeDefinition
{
public:
    virtual ~IAttributeDefinition() = default;

    virtual unsigned getDefinitionNumber() const = 0;
    // The definition's own property of that name, else a copy of the default.
    virtual OstValue getProperty(const OstString& name, const OstValue& defaultValue) const = 0;
    // Replaces the map's content by the definition's own properties.
    virtual void getProperties(PropertyMap& properties) const = 0;

protected:
    IAttributeDefinition() = default;
    IAttributeDefinition(const IAttributeDefinition&) = default;
    IAttributeDefinition& operator=(const IAttributeDefinition&) = default;
};

} // namespace Sarn
