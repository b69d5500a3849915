#pragma once

#include "sarn/core/PropertyMap.h"

#include <vector>

namespace Sarn {

class ControlLawBase;
class OstObject;

// The view of a state-variable definition that every state variable keeps for its whole life and
// asks, each time, for its class id, flags, owner, enumeration texts, properties and control law.
// ISVDefinition<T> adds the typed limits, default and law.
class ISVDefinitionBase
{
public:
    virtual ~ISVDefinitionBase() = default;

    virtual unsigned getDefinitionNumber() const = 0;
    virtual unsigned short getId() const = 0;
    virtual unsigned short getClassId() const = 0;
    virtual const ControlLawBase& getControlLawBase() const = 0;
    virtual OstString getName() const = 0;
    // The name the owner gives the SV id; OwnerNotSetException without owner.
    virtual OstString getSVName(unsigned short svId) const = 0;
    virtual OstString getAlias() const = 0;
    virtual unsigned getFlags() const = 0;
    virtual unsigned short getInstanceFlags() const = 0;
    // The definition's own texts when it has them, else its law's.
    virtual const std::vector<OstString>& getEnums() const = 0;
    // OwnerNotSetException "SV Owner not set" when the definition has not been numbered for one.
    virtual OstObject& getOwner() const = 0;
    virtual OstValue getProperty(const OstString& name, const OstValue& defaultValue) const = 0;
    virtual void getProperties(PropertyMap& properties) const = 0;

protected:
    ISVDefinitionBase() = default;
    ISVDefinitionBase(const ISVDefinitionBase&) = default;
    ISVDefinitionBase& operator=(const ISVDefinitionBase&) = default;
};

} // namespace Sarn
