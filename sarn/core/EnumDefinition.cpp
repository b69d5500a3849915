#include "sarn/core/EnumDefinition.h"

#include "sarn/core/OstObjectStructure.h"
#include "sarn/core/ScriptInterpreter.h"
#include "sarn/streams/OstStream.h"

namespace Sarn {

namespace {

constexpr unsigned EXCLUSION_BIT = 14;

} // namespace

void EnumDefinition::expand(OstObjectStructure& structure, ExpandInfo, MemberInfo&, bool reevaluate)
{
    if (skipped(structure, EXCLUSION_BIT, reevaluate)) {
        return;
    }
    if (!m_isScript) {
        structure.onEnum(m_text, this);
        return;
    }
    OstString text;
    ScriptInterpreter::current().evaluate(m_text, this, text);
    structure.onEnum(text, this);
}

void EnumDefinition::serialize(OstStream& stream) const
{
    serializeMemberPart(stream);
    stream.writeOstString(m_text);
    stream.writeOstUByte(m_isScript ? 1 : 0);
}

void EnumDefinition::deserialize(OstStream& stream)
{
    deserializeMemberPart(stream);
    OstString text;
    stream.readOstString(text);
    m_isScript = stream.readOstUByte() != 0;
    m_text = std::move(text);
}

} // namespace Sarn
