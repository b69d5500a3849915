#include "sarn/core/DeviceAbstractionInterface.h"

#include "sarn/core/DAParameterBase.h"
#include "sarn/core/DAParameterDefinitionBase.h"
#include "sarn/core/DeviceAbstraction.h"
#include "sarn/streams/OstStream.h"
#include "sarn/streams/SarnException.h"

namespace Sarn {

namespace {

// Type code and the fixed part of a definition record.
constexpr unsigned MINIMUM_DEFINITION_BYTES = 1 + 28;

} // namespace

DeviceAbstractionInterface::DeviceAbstractionInterface(unsigned type, const OstString& name)
    : m_type(type)
    , m_name(name)
{}

DeviceAbstractionInterface::~DeviceAbstractionInterface() = default;

void DeviceAbstractionInterface::addParameterDefinition(std::unique_ptr<DAParameterDefinitionBase> definition)
{
    const unsigned id = definition->getId();
    if (m_definitions.count(id) != 0) {
        throw DuplicateDAParameterException(id);
    }
    m_definitions.emplace(id, std::move(definition));
}

void DeviceAbstractionInterface::addParameters(DeviceAbstraction& deviceAbstraction) const
{
    for (const auto& [id, definition] : m_definitions) {
        deviceAbstraction.addParameter(definition->createParameter());
    }
}

void DeviceAbstractionInterface::setProperty(const OstString& name, const OstValue& value)
{
    m_properties.insert_or_assign(name, value);
}

void DeviceAbstractionInterface::serialize(OstStream& stream) const
{
    stream.writeOstULong(static_cast<unsigned>(m_definitions.size()));
    stream.writeOstULong(m_type);
    stream.writeOstString(m_name);
    for (const auto& [id, definition] : m_definitions) {
        DAParameterDefinitionBase::serializeDefinition(stream, *definition);
    }
    stream << m_properties;
}

void DeviceAbstractionInterface::deserialize(OstStream& stream)
{
    const unsigned count = stream.readOstULong();
    const unsigned type = stream.readOstULong();
    OstString name;
    stream.readOstString(name);
    stream.checkAvailable(count, MINIMUM_DEFINITION_BYTES);
    DefinitionMap definitions;
    for (unsigned i = 0; i < count; ++i) {
        std::unique_ptr<DAParameterDefinitionBase> definition =
            DAParameterDefinitionBase::deserializeDefinition(stream);
        const unsigned id = definition->getId();
        if (!definitions.emplace(id, std::move(definition)).second) {
            throw DuplicateDAParameterException(id);
        }
    }
    PropertyMap properties;
    stream >> properties;
    m_type = type;
    m_name = std::move(name);
    m_definitions.swap(definitions);
    m_properties.swap(properties);
}

} // namespace Sarn
