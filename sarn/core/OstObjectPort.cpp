#include "sarn/core/OstObjectPort.h"

#include "sarn/core/DefinitionBase.h"
#include "sarn/streams/OstStream.h"
#include "sarn/streams/OstStreamProperties.h"
#include "sarn/streams/SarnException.h"

namespace Sarn {

namespace {

constexpr unsigned DISPLAY_NAME_VERSION = 6;
constexpr unsigned SVS_VERSION = 7;
constexpr unsigned PROPERTIES_VERSION = 8;

} // namespace

OstObjectPort::OstObjectPort(const DefinitionBase* definition)
    : m_definition(definition)
{}

OstObjectPort::OstObjectPort(const OstString& name, unsigned supportedTypes, const DefinitionBase* definition)
    : m_name(name)
    , m_displayName(name)
    , m_supportedTypes(supportedTypes)
    , m_definition(definition)
{}

void OstObjectPort::addInstanceProperties(const PropertyMap& properties)
{
    for (const auto& [name, value] : properties) {
        m_properties.insert_or_assign(name, value);
    }
}

void OstObjectPort::setInstanceProperty(const OstString& name, const OstValue& value)
{
    m_properties.insert_or_assign(name, value);
}

OstValue OstObjectPort::getProperty(const OstString& name, const OstValue& defaultValue) const
{
    const auto found = m_properties.find(name);
    if (found != m_properties.end()) {
        return found->second;
    }
    return m_definition != nullptr ? m_definition->getProperty(name, defaultValue) : defaultValue;
}

void OstObjectPort::getProperties(PropertyMap& properties) const
{
    if (m_definition == nullptr) {
        properties = m_properties;
        return;
    }
    PropertyMap own;
    m_definition->getProperties(own);
    for (auto& [name, value] : own) {
        properties.insert_or_assign(name, value);
    }
    for (const auto& [name, value] : m_properties) {
        properties.emplace(name, value);
    }
}

void OstObjectPort::addSV(unsigned short svId, unsigned short classId)
{
    for (const auto& sv : m_svs) {
        if (sv.second == classId) {
            throw DuplicateSVException(svId);
        }
    }
    m_svs.emplace_back(svId, classId);
}

unsigned short OstObjectPort::findSV(unsigned short classId) const
{
    for (const auto& sv : m_svs) {
        if (sv.second == classId) {
            return sv.first;
        }
    }
    throw BadSVException(classId);
}

void OstObjectPort::serialize(OstStream& stream) const
{
    stream.writeOstString(m_name);
    stream.writeOstString(m_displayName);
    stream.writeOstULong(m_supportedTypes);
    const auto* numbered = m_definition;
    stream.writeOstUByte(numbered != nullptr ? 1 : 0);
    if (numbered != nullptr) {
        stream.writeOstULong(numbered->getDefinitionNumber());
    }
    writeCollection(stream, m_svs, [](OstStream& s, const std::pair<unsigned short, unsigned short>& sv) {
        s.writeOstUWord(sv.first);
        s.writeOstUWord(sv.second);
    });
    stream << m_properties;
}

void OstObjectPort::deserialize(OstStream& stream, StructureMember* structure)
{
    const unsigned version = stream.getProperty(OstStreamProperties::VERSION);
    OstString name;
    stream.readOstString(name);
    OstString displayName = m_displayName;
    if (version >= DISPLAY_NAME_VERSION) {
        stream.readOstString(displayName);
    }
    const unsigned types = stream.readOstULong();
    const DefinitionBase* definition = nullptr;
    if (stream.readOstUByte() == 1) {
        const unsigned number = stream.readOstULong();
        definition = structure != nullptr ? structure->getDefinition(number) : nullptr;
        if (definition == nullptr) {
            throw SarnException("Serialization error : Port definition not found.");
        }
    }
    std::vector<std::pair<unsigned short, unsigned short>> svs;
    if (version >= SVS_VERSION) {
        readCollection(stream, svs, 4, [](OstStream& s, std::pair<unsigned short, unsigned short>& sv) {
            sv.first = s.readOstUWord();
            sv.second = s.readOstUWord();
        });
    }
    PropertyMap properties = m_properties;
    if (version >= PROPERTIES_VERSION) {
        stream >> properties;
    }
    m_name = std::move(name);
    m_displayName = std::move(displayName);
    m_supportedTypes = types;
    m_definition = definition;
    m_svs.insert(m_svs.end(), svs.begin(), svs.end());
    m_properties.swap(properties);
}

} // namespace Sarn
