#include "sarn/core/PathDADefinition.h"

#include "sarn/core/MemberInfo.h"
#include "sarn/core/OstObjectStructure.h"
#include "sarn/core/ScriptInterpreter.h"
#include "sarn/streams/DAParameterIndex.h"

#include "sarn/streams/OstStream.h"
#include "sarn/streams/OstStreamProperties.h"
#include <cmath>

namespace Sarn {

namespace {

// Streams of a version above this one carry the index scripts.
constexpr unsigned LAST_VERSION_WITHOUT_SCRIPTS = 10;

} // namespace

PathDADefinition::PathDADefinition(unsigned ports, const OstString& name, const OstString& inPort,
                                   const OstString& outPort, unsigned inOffset, unsigned outOffset,
                                   const OstString& xScript, const OstString& yScript)
    : m_ports(ports)
    , m_name(name)
    , m_inPort(inPort)
    , m_outPort(outPort)
    , m_inOffset(inOffset)
    , m_outOffset(outOffset)
    , m_xScript(xScript)
    , m_yScript(yScript)
{}

std::string PathDADefinition::indexText(const DAParameterIndex& index, const char* separator)
{
    return "[" + std::to_string(index.x) + separator + std::to_string(index.y) + "]";
}

void PathDADefinition::expand(OstObjectStructure& structure, ExpandInfo info, MemberInfo& memberInfo,
                              bool reevaluate)
{
    const unsigned type = getMemberType();
    const unsigned bit = type == LAYOUT_DA_DEFINITION ? 11 : type == TO_DA_DEFINITION ? 12 : 13;
    if (skipped(structure, bit, reevaluate)) {
        return;
    }
    OstString name;
    memberInfo.getFullName(name, m_name);
    const auto scripted = [this](const OstString& script, unsigned running) {
        if (script.empty()) {
            return running;
        }
        const double value = ScriptInterpreter::current().evaluate(script, this, 0.0);
        return std::isfinite(value) ? static_cast<unsigned>(static_cast<long long>(std::trunc(value))) : 0u;
    };
    const DAParameterIndex index(scripted(m_xScript, info.x), scripted(m_yScript, info.y));
    if (type == LAYOUT_DA_DEFINITION) {
        structure.onLayoutDA(name, this, index);
    } else if (type == TO_DA_DEFINITION) {
        structure.onToDA(name, this, index);
    } else {
        structure.onFromDA(name, this, index);
    }
}

void PathDADefinition::serialize(OstStream& stream) const
{
    serializeMemberPart(stream);
    stream.writeOstString(m_name);
    if (m_ports & HAS_IN_PORT) {
        stream.writeOstString(m_inPort);
    }
    if (m_ports & HAS_OUT_PORT) {
        stream.writeOstString(m_outPort);
    }
    if (m_ports & HAS_IN_PORT) {
        stream.writeOstULong(m_inOffset);
    }
    if (m_ports & HAS_OUT_PORT) {
        stream.writeOstULong(m_outOffset);
    }
    stream.writeOstString(m_xScript);
    stream.writeOstString(m_yScript);
}

void PathDADefinition::deserialize(OstStream& stream)
{
    deserializeMemberPart(stream);
    OstString name;
    OstString inPort;
    OstString outPort;
    unsigned inOffset = 0;
    unsigned outOffset = 0;
    OstString xScript;
    OstString yScript;
    stream.readOstString(name);
    if (m_ports & HAS_IN_PORT) {
        stream.readOstString(inPort);
    }
    if (m_ports & HAS_OUT_PORT) {
        stream.readOstString(outPort);
    }
    if (m_ports & HAS_IN_PORT) {
        inOffset = stream.readOstULong();
    }
    if (m_ports & HAS_OUT_PORT) {
        outOffset = stream.readOstULong();
    }
    if (stream.getProperty(OstStreamProperties::VERSION) > LAST_VERSION_WITHOUT_SCRIPTS) {
        stream.readOstString(xScript);
        stream.readOstString(yScript);
    }
    m_name = std::move(name);
    m_inPort = std::move(inPort);
    m_outPort = std::move(outPort);
    m_inOffset = inOffset;
    m_outOffset = outOffset;
    m_xScript = std::move(xScript);
    m_yScript = std::move(yScript);
}

} // namespace Sarn
