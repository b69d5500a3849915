#include "sarn/core/BindingDefinition.h"

#include "sarn/core/InternalAddress.h"
#include "sarn/core/MemberInfo.h"
#include "sarn/core/OstObject.h"
#include "sarn/core/OstObjectStructure.h"
#include "sarn/streams/OstStream.h"

namespace Sarn {

namespace {

constexpr unsigned EXCLUSION_BIT = 5;

} // namespace

void BindingDefinition::expand(OstObjectStructure& structure, ExpandInfo info, MemberInfo& memberInfo,
                               bool reevaluate)
{
    if (skipped(structure, EXCLUSION_BIT, reevaluate)) {
        return;
    }
    OstString svName;
    memberInfo.getFullName(svName, m_svName);
    OstString daName;
    memberInfo.getFullName(daName, m_daName);
    OstObject& object = structure.getParentObject();
    const unsigned short svId = object.findSV(svName, InternalAddress(), true);
    const unsigned daId = object.findDeviceAbstractionId(daName);
    structure.onBinding(svId, daId, DAParameterIndex(m_index.x + info.x, m_index.y + info.y), this);
}

void BindingDefinition::serialize(OstStream& stream) const
{
    serializeMemberPart(stream);
    stream.writeOstString(m_svName);
    stream.writeOstString(m_daName);
    stream.writeOstString(m_parameter);
    stream.writeOstUByte(m_rawCopy ? 1 : 0);
    stream.writeOstUByte(m_onChange ? 1 : 0);
    stream << m_index;
    stream.writeOstString(m_script);
}

void BindingDefinition::deserialize(OstStream& stream)
{
    deserializeMemberPart(stream);
    BindingDefinition read;
    stream.readOstString(read.m_svName);
    stream.readOstString(read.m_daName);
    stream.readOstString(read.m_parameter);
    read.m_rawCopy = stream.readOstUByte() != 0;
    read.m_onChange = stream.readOstUByte() != 0;
    stream >> read.m_index;
    stream.readOstString(read.m_script);
    m_svName = read.m_svName;
    m_daName = read.m_daName;
    m_parameter = read.m_parameter;
    m_rawCopy = read.m_rawCopy;
    m_onChange = read.m_onChange;
    m_index = read.m_index;
    m_script = read.m_script;
}

} // namespace Sarn
