#include "sarn/core/Device.h"

#include "sarn/core/OstObject.h"
#include "sarn/runtime/SecurityManager.h"

namespace Sarn {

SecurityManager& Device::getSecurityManager() const
{
    if (m_securityManager != nullptr) {
        return *m_securityManager;
    }
    static SecurityManager defaultManager;
    return defaultManager;
}

OstObject* Device::createProcessingObject(unsigned short classId)
{
    return new OstObject(classId);
}

} // namespace Sarn
