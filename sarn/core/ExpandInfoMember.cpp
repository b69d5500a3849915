#include "sarn/core/ExpandInfoMember.h"

#include "sarn/core/ScriptInterpreter.h"
#include "sarn/streams/OstStream.h"

#include <cmath>

namespace Sarn {

void ExpandInfoMember::preExpand(ExpandInfo& info)
{
    if (!m_script.empty()) {
        const double value = ScriptInterpreter::current().evaluate(m_script, this, 0.0);
        m_value = std::isfinite(value) ? static_cast<unsigned>(static_cast<long long>(std::trunc(value))) : 0;
    }
    switch (m_type) {
    case SV_ID:
        info.sv = m_value;
        break;
    case DA_ID:
        info.da = m_value;
        break;
    case PARAM_INDEX_X:
        info.x = m_value;
        break;
    case PARAM_INDEX_Y:
        info.y = m_value;
        break;
    default:
        break;
    }
}

void ExpandInfoMember::serialize(OstStream& stream) const
{
    serializeMemberPart(stream);
    stream.writeOstULong(m_value);
    stream.writeOstULong(m_type);
    stream.writeOstString(m_script);
}

void ExpandInfoMember::deserialize(OstStream& stream)
{
    deserializeMemberPart(stream);
    const unsigned value = stream.readOstULong();
    const unsigned type = stream.readOstULong();
    OstString script;
    stream.readOstString(script);
    m_value = value;
    m_type = type;
    m_script = std::move(script);
}

} // namespace Sarn
