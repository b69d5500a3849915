#include "sarn/core/Device.h"

#include "sarn/core/DeviceAbstraction.h"
#include "sarn/core/OstObject.h"
#include "sarn/core/OstObjectFactory.h"
#include "sarn/runtime/SecurityManager.h"

#include <set>

namespace Sarn {

Device::Device(std::uint32_t deviceId, const OstString& name)
    : m_deviceId(deviceId)
    , m_name(name)
{}

Device::~Device()
{
    deleteDeviceAbstractions();
}

void Device::deleteDeviceAbstractions()
{
    std::set<DeviceAbstraction*> distinct;
    for (const auto& [address, da] : m_deviceAbstractions) {
        distinct.insert(da);
    }
    m_deviceAbstractions.clear();
    for (DeviceAbstraction* da : distinct) {
        delete da;
    }
}

SecurityManager& Device::getSecurityManager() const
{
    if (m_securityManager != nullptr) {
        return *m_securityManager;
    }
    static SecurityManager defaultManager;
    return defaultManager;
}

void Device::setDeviceAbstractions(const DeviceAbstractionTable& table, DeviceAbstractionFactory* factory)
{
    m_deviceAbstractions = table;
    m_factory = factory;
}

DeviceAbstractionFactory& Device::getDeviceAbstractionFactory() const
{
    if (m_factory == nullptr) {
        throw NoDAFactoryException();
    }
    return *m_factory;
}

OstObject* Device::createProcessingObject(unsigned short classId)
{
    return OstObjectFactory::createProcessingObject(m_useDumbObjects ? 0 : classId);
}

void Device::onSvChange(VD&, OstObject&, SVBase&, bool, const GlobalAddress&) {}

void Device::onAttributeChange(VD&, OstObject&, unsigned short, AttributeBase&, const GlobalAddress&) {}

void Device::onSvAttributeChange(VD&, OstObject&, SVBase&, unsigned short, const GlobalAddress&) {}

void Device::onParameterChange(VD&, OstObject&, unsigned, unsigned, const DAParameterIndex&, DAParameterBase&)
{}

void Device::onPortChange(VD&, OstObject&, OstObjectPort&, const GlobalAddress&) {}

void Device::onCallbackChange(VD&, OstObject&, ObjectCallback*, bool, unsigned) {}

void Device::onVenueTableChange() {}

} // namespace Sarn
