#pragma once

#include "sarn/core/DefinitionBase.h"
#include "sarn/core/OstDataType.h"

#include <memory>

namespace Sarn {

class AttributeBase;

// What an attribute definition holds whatever its value type: the attribute id (moved by the SV
// offset of the groups around it) and the name. AttributeDefinition<T> adds the typed limits and
// default and makes the attributes.
class AttributeDefinitionBase : public DefinitionBase
{
public:
    AttributeDefinitionBase();
    AttributeDefinitionBase(unsigned short id, const OstString& name);
    ~AttributeDefinitionBase() override;

    // Skipped by its exclusion bit: the structure's handler on entry and on exit, with the
    // decorated name and the id plus the running SV offset; the members in between.
    void expand(OstObjectStructure& structure, ExpandInfo info, MemberInfo& memberInfo,
                bool reevaluate) override;
    unsigned getMemberType() const override { return ATTRIBUTE_DEFINITION; }

    // A new attribute of the type with the definition's limits and default, linked to the
    // definition; owned by the caller.
    virtual std::unique_ptr<AttributeBase> createAttribute(unsigned short id,
                                                           const OstString& name) const = 0;
    virtual OstDataType getOstDataType() const = 0;

    unsigned short getId() const { return m_id; }
    OstString getName() const { return m_name; }

    // The data type as a UByte, then the definition.
    static void serializeDefinition(OstStream& stream, const AttributeDefinitionBase& definition);
    // A new definition of the type read, which then reads itself; OstStreamReadException for a
    // type outside the sixteen.
    static std::unique_ptr<AttributeDefinitionBase> deserializeDefinition(OstStream& stream);

protected:
    // The member part, then ULong number, UWord id, String name; the typed definition writes its
    // limits and default after it.
    void serializeDefinitionPart(OstStream& stream) const;
    void deserializeDefinitionPart(OstStream& stream);

private:
    unsigned short m_id = 0;
    OstString m_name;
};

} // namespace Sarn
