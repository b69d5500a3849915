#pragma once

#include "sarn/core/PropertyMap.h"
#include "sarn/streams/OstString.h"

#include <utility>
#include <vector>

namespace Sarn {

class DefinitionBase;
class OstStream;
class StructureMember;

// An input or output port of a processing object: a name, a display name, the mask of the signal
// types it carries, the definition it was made from (shared, not owned; may be none), instance
// properties and the object's state variables that belong to it, at most one per SV class id.
// Ports are held by value; a port's index is its position among the object's inputs or outputs.
//
// Stream form: String name; String display name (from version 6); ULong supported types; UByte 1
// and ULong definition number, or UByte 0; ULong SV count and per SV UWord id and UWord class id
// (from version 7); ULong property count and per property String name and OstValue (from
// version 8).
class OstObjectPort final
{
public:
    explicit OstObjectPort(const DefinitionBase* definition = nullptr);
    OstObjectPort(const OstString& name, unsigned supportedTypes, const DefinitionBase* definition);

    const OstString& getName() const { return m_name; }
    const OstString& getDisplayName() const { return m_displayName; }
    void setDisplayName(const OstString& name) { m_displayName = name; }
    unsigned getSupportedTypes() const { return m_supportedTypes; }
    virtual const DefinitionBase* getDefinition() const { return m_definition; }

    void addInstanceProperties(const PropertyMap& properties);
    void setInstanceProperty(const OstString& name, const OstValue& value);
    // The instance property, else the definition's, else the default.
    OstValue getProperty(const OstString& name, const OstValue& defaultValue) const;
    // With a definition: its properties, then the instance properties it lacks; else the instance
    // properties.
    void getProperties(PropertyMap& properties) const;

    // DuplicateSVException (svId) when the port holds an SV of the class id already.
    void addSV(unsigned short svId, unsigned short classId);
    // BadSVException (classId) when the port holds none of the class.
    unsigned short findSV(unsigned short classId) const;
    const std::vector<std::pair<unsigned short, unsigned short>>& getSVs() const { return m_svs; }

    virtual void serialize(OstStream& stream) const;
    // Reads the rows the stream's version has; the definition by its number from the structure
    // (SarnException "Serialization error : Port definition not found." for none). On failure the
    // port is unchanged.
    virtual void deserialize(OstStream& stream, StructureMember* structure);

private:
    OstString m_name;
    OstString m_displayName;
    unsigned m_supportedTypes = 0;
    const DefinitionBase* m_definition = nullptr;
    PropertyMap m_properties;
    std::vector<std::pair<unsigned short, unsigned short>> m_svs;
};

} // namespace Sarn
