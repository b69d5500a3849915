#pragma once

#include "sarn/core/DeviceAbstractionDefinition.h"

namespace Sarn {

// A device abstraction the object borrows from an ancestor: the reference names it (a pattern,
// or an expression when it is a script).
//
// Stream form: the device-abstraction definition's, then String reference, UByte is script.
class DAReferenceDefinition : public DeviceAbstractionDefinition
{
public:
    DAReferenceDefinition() = default;
    DAReferenceDefinition(unsigned id, unsigned type, const OstString& name, const OstString& reference,
                          bool isScript)
        : DeviceAbstractionDefinition(id, type, name)
        , m_reference(reference)
        , m_isScript(isScript)
    {}
    DAReferenceDefinition(unsigned id, const OstString& typeName, const OstString& name,
                          const OstString& reference, bool isScript)
        : DeviceAbstractionDefinition(id, typeName, name)
        , m_reference(reference)
        , m_isScript(isScript)
    {}

    void expand(OstObjectStructure& structure, ExpandInfo info, MemberInfo& memberInfo,
                bool reevaluate) override;
    unsigned getMemberType() const override { return DA_REFERENCE_DEFINITION; }
    void serialize(OstStream& stream) const override;
    void deserialize(OstStream& stream) override;

    const OstString& getReference() const { return m_reference; }

private:
    OstString m_reference;
    bool m_isScript = false;
};

} // namespace Sarn
