#include "sarn/core/DeviceAbstractionFactory.h"

#include "sarn/core/DABuiltInInterfaces.h"
#include "sarn/core/DeviceAbstraction.h"
#include "sarn/streams/SarnException.h"

namespace Sarn {

DeviceAbstractionFactory::DeviceAbstractionFactory()
{
    registerSystemInterfaces();
}

DeviceAbstractionFactory::~DeviceAbstractionFactory()
{
    shutdown();
}

void DeviceAbstractionFactory::registerSystemInterfaces()
{
    addInterface(std::make_unique<DA_SystemSourcesInterface>());
    addInterface(std::make_unique<DA_SystemSinksInterface>());
    addInterface(std::make_unique<DA_DSPSourcesInterface>());
    addInterface(std::make_unique<DA_DSPSinksInterface>());
}

void DeviceAbstractionFactory::startup()
{
    registerSystemInterfaces();
}

void DeviceAbstractionFactory::shutdown()
{
    m_interfaces.clear();
    m_typesByName.clear();
}

void DeviceAbstractionFactory::resetInterfaces()
{
    shutdown();
    startup();
}

DeviceAbstractionInterface& DeviceAbstractionFactory::getInterface(unsigned type)
{
    auto found = m_interfaces.find(type);
    if (found == m_interfaces.end()) {
        found = m_interfaces
                    .emplace(type, std::make_unique<DeviceAbstractionInterface>(type, OstString("unknown")))
                    .first;
    }
    return *found->second;
}

DeviceAbstractionInterface& DeviceAbstractionFactory::getInterface(const OstString& name)
{
    const auto found = m_typesByName.find(name);
    if (found == m_typesByName.end()) {
        throw BadDeviceAbstractionTypeException(name);
    }
    return getInterface(found->second);
}

void DeviceAbstractionFactory::addInterface(std::unique_ptr<DeviceAbstractionInterface> interface)
{
    const unsigned type = interface->getType();
    m_typesByName[interface->getName()] = type;
    m_interfaces[type] = std::move(interface);
}

std::unique_ptr<DeviceAbstraction>
DeviceAbstractionFactory::CreateDeviceAbstraction(unsigned type, unsigned id, const OstString& name,
                                                  const DeviceAbstractionDefinition* definition, OstObject*,
                                                  const PropertyMap&)
{
    return std::make_unique<DeviceAbstraction>(id, name, getInterface(type), definition);
}

std::unique_ptr<DeviceAbstraction> DeviceAbstractionFactory::CreateDeviceAbstraction(
    const OstString& typeName, unsigned id, const OstString& name,
    const DeviceAbstractionDefinition* definition, OstObject* parent, const PropertyMap& properties)
{
    return CreateDeviceAbstraction(getInterface(typeName).getType(), id, name, definition, parent,
                                   properties);
}

} // namespace Sarn
