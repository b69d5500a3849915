#include "sarn/core/AttributeValueDefinition.h"

#include "sarn/core/OstObjectStructure.h"
#include "sarn/core/ScriptInterpreter.h"
#include "sarn/streams/OstStream.h"

namespace Sarn {

namespace {

constexpr unsigned EXCLUSION_BIT = 16;

} // namespace

void AttributeValueDefinition::expand(OstObjectStructure& structure, ExpandInfo, MemberInfo&, bool reevaluate)
{
    if (skipped(structure, EXCLUSION_BIT, reevaluate)) {
        return;
    }
    OstString text;
    double number = 0.0;
    if (ScriptInterpreter::current().evaluate(m_value, this, text, number)) {
        structure.onAttributeValue(number, this);
    } else {
        structure.onAttributeValue(text, this);
    }
}

void AttributeValueDefinition::serialize(OstStream& stream) const
{
    serializeMemberPart(stream);
    stream.writeOstString(m_name);
    stream.writeOstString(m_value);
}

void AttributeValueDefinition::deserialize(OstStream& stream)
{
    deserializeMemberPart(stream);
    OstString name;
    OstString value;
    stream.readOstString(name);
    stream.readOstString(value);
    m_name = std::move(name);
    m_value = std::move(value);
}

} // namespace Sarn
