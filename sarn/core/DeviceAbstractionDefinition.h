#pragma once

#include "sarn/core/DefinitionBase.h"

namespace Sarn {

// A device abstraction of a processing-object class: its id (relative to the running offset of
// the expansion), its type by number (0 when named by text) or by type name, and its base name,
// which the expansion decorates. The member's properties are the instance properties the class
// gives it. Script variable "id": the relative id as a ULong.
//
// Stream form after the member part: ULong id, ULong type, String name, String type name.
class DeviceAbstractionDefinition : public DefinitionBase
{
public:
    static constexpr const char* idString = "id";

    DeviceAbstractionDefinition();
    DeviceAbstractionDefinition(unsigned id, unsigned type, const OstString& name);
    DeviceAbstractionDefinition(unsigned id, const OstString& typeName, const OstString& name);
    ~DeviceAbstractionDefinition() override;

    OstValue getVariable(const OstString& name) override;
    bool hasVariable(const OstString& name) override;
    // Skipped by exclusion bit 1: onDA on entry, the members (parameter values, properties), onDA
    // on exit, with the decorated name and the id plus the running offset.
    void expand(OstObjectStructure& structure, ExpandInfo info, MemberInfo& memberInfo,
                bool reevaluate) override;
    unsigned getMemberType() const override { return DEVICE_ABSTRACTION_DEFINITION; }
    void serialize(OstStream& stream) const override;
    void deserialize(OstStream& stream) override;

    unsigned getId() const { return m_id; }
    unsigned getType() const { return m_type; }
    const OstString& getName() const { return m_name; }
    const OstString& getTypeName() const { return m_typeName; }

protected:
    void serializeFields(OstStream& stream) const;
    void deserializeFields(OstStream& stream);

private:
    unsigned m_id = 0;
    unsigned m_type = 0;
    OstString m_name;
    OstString m_typeName;
};

} // namespace Sarn
