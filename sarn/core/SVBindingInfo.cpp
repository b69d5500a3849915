/*
 * Holds the fields of a binding description and moves them to and from a stream, where both
 * methods must keep the same field order.
 */
#include "sarn/core/SVBindingInfo.h"

#include "sarn/streams/OstStream.h"

namespace Sarn {

SVBindingInfo::SVBindingInfo(unsigned short svId, unsigned int daId, unsigned int parameterId,
                             const OstString& script, bool rawCopy, bool onChange, DAParameterIndex index)
    : m_svId(svId)
    , m_daId(daId)
    , m_parameterId(parameterId)
    , m_index(index)
    , m_script(script)
    , m_rawCopy(rawCopy)
    , m_onChange(onChange)
{}

void SVBindingInfo::serialize(OstStream& stream) const
{
    stream.writeOstUWord(m_svId);
    stream.writeOstULong(m_daId);
    stream.writeOstULong(m_parameterId);
    stream << m_index;
    stream.writeOstString(m_script);
    // Flags are written as 1 or 0, so a flag byte of 2 that was read as true goes out again as 1.
    stream.writeOstUByte(m_rawCopy ? 1 : 0);
    stream.writeOstUByte(m_onChange ? 1 : 0);
}

void SVBindingInfo::deserialize(OstStream& stream)
{
    // Reading into a local keeps the present fields until the last read has succeeded; a throw
    // halfway would otherwise leave old and new fields mixed.
    SVBindingInfo read;
    read.m_svId = stream.readOstUWord();
    read.m_daId = stream.readOstULong();
    read.m_parameterId = stream.readOstULong();
    stream >> read.m_index;
    stream.readOstString(read.m_script);
    read.m_rawCopy = stream.readOstUByte() != 0;
    read.m_onChange = stream.readOstUByte() != 0;
    *this = read;
}

} // namespace Sarn
