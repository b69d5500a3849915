/*
 * Takes a parameter preset from the object's structure to the device abstraction. While the
 * structure expands, expand turns the name pattern into a device-abstraction id and reports the
 * preset; setParameter is the separate step that evaluates the script and writes the result. The
 * stream form is cut into head and tail so that the typed class can put its value between them.
 */
#include "sarn/core/DAParameterValueDefinitionBase.h"

#include "sarn/core/DeviceAbstraction.h"
#include "sarn/core/MemberInfo.h"
#include "sarn/core/OstObject.h"
#include "sarn/core/OstObjectStructure.h"
#include "sarn/core/OstTypeFactoryBase.h"
#include "sarn/core/ScriptInterpreter.h"
#include "sarn/streams/OstStream.h"

namespace Sarn {

void DAParameterValueDefinitionBase::expand(OstObjectStructure& structure, ExpandInfo info,
                                            MemberInfo& memberInfo, bool reevaluate)
{
    if (skipped(structure, 4, reevaluate)) {
        return;
    }
    OstString daName;
    // The pattern is resolved first because the lookup on the parent object goes by the full name,
    // not by the stored pattern.
    memberInfo.getFullName(daName, m_daName);
    const unsigned daId = structure.getParentObject().findDeviceAbstractionId(daName);
    // The offsets are added to the stored index on both axes: a preset at (1, 0) expanded with
    // offset (2, 0) lands on (3, 0).
    structure.onParameterValue(daId, DAParameterIndex(m_index.x + info.x, m_index.y + info.y), this);
}

void DAParameterValueDefinitionBase::setParameter(DeviceAbstraction& da, unsigned parameterId,
                                                  const DAParameterIndex& index)
{
    if (!m_hasScript) {
        return;
    }
    OstString text;
    double number = 0.0;
    // True means the result is in number; false covers both a text result and a failed script,
    // where text is still the empty string.
    if (ScriptInterpreter::current().evaluate(m_script, this, text, number)) {
        da.setParameterFromDouble(parameterId, number, index);
    } else {
        da.setParameterFromString(parameterId, text, index);
    }
}

void DAParameterValueDefinitionBase::serializeHead(OstStream& stream) const
{
    serializeMemberPart(stream);
    stream.writeOstString(m_daName);
    stream.writeOstString(m_parameter);
    stream << m_index;
}

void DAParameterValueDefinitionBase::deserializeHead(OstStream& stream)
{
    deserializeMemberPart(stream);
    // Read into locals first, so that a throw at the second or third read leaves these three
    // members as they were.
    OstString daName;
    OstString parameter;
    DAParameterIndex index;
    stream.readOstString(daName);
    stream.readOstString(parameter);
    stream >> index;
    m_daName = std::move(daName);
    m_parameter = std::move(parameter);
    m_index = index;
}

void DAParameterValueDefinitionBase::serializeTail(OstStream& stream) const
{
    stream.writeOstUByte(m_hasScript ? 1 : 0);
    stream.writeOstString(m_script);
}

void DAParameterValueDefinitionBase::deserializeTail(OstStream& stream)
{
    // Any non-zero byte counts as true and is written back as 1. The members are set only after
    // both reads have succeeded.
    const bool hasScript = stream.readOstUByte() != 0;
    OstString script;
    stream.readOstString(script);
    m_hasScript = hasScript;
    m_script = std::move(script);
}

void DAParameterValueDefinitionBase::serializeDefinition(OstStream& stream,
                                                         const DAParameterValueDefinitionBase& definition)
{
    writeTypedMember(stream, definition);
}

std::unique_ptr<StructureMember> DAParameterValueDefinitionBase::deserializeDefinition(OstStream& stream)
{
    return readTypedMember(stream, &OstTypeFactoryBase::createDAParameterValueDefinition);
}

} // namespace Sarn
