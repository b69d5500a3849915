#pragma once

#include "sarn/core/PropertyMap.h"
#include "sarn/streams/OstString.h"

#include <map>
#include <memory>

namespace Sarn {

class DAParameterDefinitionBase;
class DeviceAbstraction;
class OstStream;

// What every device abstraction of one type starts with: its parameter definitions (owned, by
// id) and its default instance properties.
//
// Stream form: ULong definition count, ULong type, String name, per definition in id order its
// UByte type code and record, then the properties (ULong count, String name and OstValue each).
class DeviceAbstractionInterface
{
public:
    using DefinitionMap = std::map<unsigned, std::unique_ptr<DAParameterDefinitionBase>>;

    DeviceAbstractionInterface(unsigned type, const OstString& name);
    virtual ~DeviceAbstractionInterface();

    DeviceAbstractionInterface(const DeviceAbstractionInterface&) = delete;
    DeviceAbstractionInterface& operator=(const DeviceAbstractionInterface&) = delete;

    virtual void serialize(OstStream& stream) const;
    // Replaces type, name, definitions and properties by those read; on failure nothing changes.
    virtual void deserialize(OstStream& stream);

    unsigned getType() const { return m_type; }
    OstString getName() const { return m_name; }
    bool implementsType(unsigned type) const { return type == m_type; }

    // DuplicateDAParameterException for a taken id (the definition is not taken then).
    void addParameterDefinition(std::unique_ptr<DAParameterDefinitionBase> definition);
    const DefinitionMap& getParameterDefinitions() const { return m_definitions; }
    // One new parameter per definition, in id order, added to the device abstraction.
    void addParameters(DeviceAbstraction& deviceAbstraction) const;

    const PropertyMap& getProperties() const { return m_properties; }
    void setProperty(const OstString& name, const OstValue& value);

private:
    unsigned m_type;
    OstString m_name;
    DefinitionMap m_definitions;
    PropertyMap m_properties;
};

} // namespace Sarn
