#include "sarn/core/DeviceBase.h"

#include "sarn/core/DeviceAbstraction.h"
#include "sarn/core/OstObject.h"
#include "sarn/core/OstObjectFactory.h"
#include "sarn/core/SecurityManager.h"
#include "sarn/streams/SarnException.h"

#include <set>

namespace Sarn {

DeviceBase::DeviceBase() = default;

DeviceBase::~DeviceBase()
{
    deleteDeviceAbstractions();
}

void DeviceBase::deleteDeviceAbstractions()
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

SecurityManager& DeviceBase::getSecurityManager() const
{
    if (m_securityManager != nullptr) {
        return *m_securityManager;
    }
    static SecurityManager defaultManager;
    return defaultManager;
}

void DeviceBase::setDeviceAbstractions(const DeviceAbstractionTable& table, DeviceAbstractionFactory* factory)
{
    m_deviceAbstractions = table;
    m_factory = factory;
}

DeviceAbstractionFactory& DeviceBase::getDeviceAbstractionFactory() const
{
    if (m_factory == nullptr) {
        throw NoDAFactoryException();
    }
    return *m_factory;
}

OstObject* DeviceBase::createProcessingObject(unsigned short classId)
{
    return OstObjectFactory::createProcessingObject(m_useDumbObjects ? 0 : classId);
}

} // namespace Sarn
