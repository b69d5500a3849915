#pragma once

#include "sarn/core/OstDataType.h"
#include "sarn/core/StructureMember.h"
#include "sarn/streams/DAParameterIndex.h"

namespace Sarn {

class DeviceAbstraction;

// A preset for one element of a parameter of a device abstraction of the object: the device
// abstraction's name pattern, the parameter's name, the index (relative to the running parameter
// index offsets) and either a script or (in DAParameterValueDefinition<T>) a typed value.
//
// Stream form after the member part: String device-abstraction name, String parameter name, the
// index; the typed value, UByte has script and String script follow from the typed class.
class DAParameterValueDefinitionBase : public StructureMember
{
public:
    // The expression of a scripted preset (distinct from a String value).
    struct Script
    {
        OstString text;
    };

    // Skipped by exclusion bit 4; else the structure's onParameterValue with the device
    // abstraction's id and the offset index.
    void expand(OstObjectStructure& structure, ExpandInfo info, MemberInfo& memberInfo,
                bool reevaluate) override;
    unsigned getMemberType() const override { return DA_PARAMETER_VALUE_DEFINITION; }

    virtual OstDataType getOstDataType() const = 0;
    // The script's value: a number through setParameterFromDouble, anything else as text (empty
    // when the script fails) through setParameterFromString. Nothing without a script.
    virtual void setParameter(DeviceAbstraction& da, unsigned parameterId, const DAParameterIndex& index);

    const OstString& getDAName() const { return m_daName; }
    const OstString& getParameter() const { return m_parameter; }
    const DAParameterIndex& getIndex() const { return m_index; }
    bool hasScript() const { return m_hasScript; }
    const OstString& getScript() const { return m_script; }

    // The type code, then the definition; and back (a code outside the sixteen gives
    // OstStreamReadException).
    static void serializeDefinition(OstStream& stream, const DAParameterValueDefinitionBase& definition);
    static std::unique_ptr<StructureMember> deserializeDefinition(OstStream& stream);

protected:
    DAParameterValueDefinitionBase() = default;
    DAParameterValueDefinitionBase(const OstString& daName, const OstString& parameter,
                                   const DAParameterIndex& index)
        : m_daName(daName)
        , m_parameter(parameter)
        , m_index(index)
    {}
    DAParameterValueDefinitionBase(const OstString& daName, const OstString& parameter,
                                   const DAParameterIndex& index, const OstString& script)
        : m_daName(daName)
        , m_parameter(parameter)
        , m_index(index)
        , m_hasScript(true)
        , m_script(script)
    {}

    // The fields around the typed value.
    void serializeHead(OstStream& stream) const;
    void deserializeHead(OstStream& stream);
    void serializeTail(OstStream& stream) const;
    void deserializeTail(OstStream& stream);

private:
    OstString m_daName;
    OstString m_parameter;
    DAParameterIndex m_index;
    bool m_hasScript = false;
    OstString m_script;
};

} // namespace Sarn
