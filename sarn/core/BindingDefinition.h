#pragma once

#include "sarn/core/StructureMember.h"
#include "sarn/streams/DAParameterIndex.h"

namespace Sarn {

// Binds a state variable (name pattern) to an element of a parameter of a device abstraction
// (name pattern; "::name" names it undecorated) at an index relative to the running parameter
// index offsets.
//
// Stream form after the member part: String SV name, String device-abstraction name, String
// parameter name, UByte raw copy, UByte on change, the index, String script.
class BindingDefinition : public StructureMember
{
public:
    BindingDefinition() = default;
    BindingDefinition(const OstString& svName, const OstString& daName, const OstString& parameter,
                      bool rawCopy, bool onChange, const DAParameterIndex& index, const OstString& script)
        : m_svName(svName)
        , m_daName(daName)
        , m_parameter(parameter)
        , m_rawCopy(rawCopy)
        , m_onChange(onChange)
        , m_index(index)
        , m_script(script)
    {}

    void expand(OstObjectStructure& structure, ExpandInfo info, MemberInfo& memberInfo,
                bool reevaluate) override;
    unsigned getMemberType() const override { return BINDING_DEFINITION; }
    void serialize(OstStream& stream) const override;
    void deserialize(OstStream& stream) override;

    const OstString& getSVName() const { return m_svName; }
    const OstString& getDAName() const { return m_daName; }
    const OstString& getParameter() const { return m_parameter; }
    const DAParameterIndex& getIndex() const { return m_index; }
    bool getRawCopy() const { return m_rawCopy; }
    bool getOnChange() const { return m_onChange; }
    const OstString& getScript() const { return m_script; }

private:
    OstString m_svName;
    OstString m_daName;
    OstString m_parameter;
    bool m_rawCopy = false;
    bool m_onChange = false;
    DAParameterIndex m_index;
    OstString m_script;
};

} // namespace Sarn
