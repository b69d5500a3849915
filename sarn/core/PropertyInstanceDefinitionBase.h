#pragma once

#include "sarn/core/OstDataType.h"
#include "sarn/core/StructureMember.h"

namespace Sarn {

// A property whose value a script computes when the class is expanded; the structure stores it
// on the device abstraction, port, attribute or object being expanded. The typed class
// (PropertyInstanceDefinition<T>) evaluates and converts.
//
// Stream form after the member part: String name, UByte is script, String script; the typed
// value follows.
class PropertyInstanceDefinitionBase : public StructureMember
{
public:
    unsigned getMemberType() const override { return PROPERTY_INSTANCE_DEFINITION; }
    void serialize(OstStream& stream) const override;
    void deserialize(OstStream& stream) override;

    virtual OstDataType getOstDataType() const = 0;

    const OstString& getName() const { return m_name; }
    bool isScript() const { return m_isScript; }
    const OstString& getScript() const { return m_script; }

    static void serializeDefinition(OstStream& stream, const PropertyInstanceDefinitionBase& definition);
    static std::unique_ptr<StructureMember> deserializeDefinition(OstStream& stream);

protected:
    PropertyInstanceDefinitionBase() = default;
    PropertyInstanceDefinitionBase(const OstString& name, bool isScript, const OstString& script)
        : m_name(name)
        , m_isScript(isScript)
        , m_script(script)
    {}

private:
    OstString m_name;
    bool m_isScript = false;
    OstString m_script;
};

} // namespace Sarn
